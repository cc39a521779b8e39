// Reading the presentation texts: Windows-1252 bytes become the right
// letters; a file that cannot be shown gives a message naming it.
#include <QTemporaryDir>
#include <QTest>

#include "model/presentation_text.h"
#include "test_files.h"

// Writes bytes to a temporary file, loads them with LoadPresentationText and compares the decoded
// text, or the whole error message, with the row's expectation. The _data slots supply the rows,
// and each row gets a new folder.
class PresentationTextTest : public QObject {
    Q_OBJECT
  private slots:
    void decodesWindows1252_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        // The plain letter e is written as \x65 because a hex escape takes in all hex digits that
        // follow: \xe9 directly before an e would become one longer escape.
        QTest::newRow("é") << QByteArray("Cr\xe9\x65r") << QString("Créer");
        QTest::newRow("letters of the 0x80 row")
            << QByteArray("\x80 \x9c\x8c \x85 \x92") << QString("€ œŒ … ’");
        QTest::newRow("Windows line ends") << QByteArray("a\r\nb\r\n") << QString("a\nb\n");
        // These two bytes are é in UTF-8, but must come out as two letters.
        QTest::newRow("not read as UTF-8") << QByteArray("\xc3\xa9") << QString("Ã©");
        // An empty file is no error: it loads as empty text.
        QTest::newRow("empty") << QByteArray() << QString();
    }
    void decodesWindows1252() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QTemporaryDir dir;
        const QString path = dir.filePath("envw22.txt");
        edtest::WriteFile(path, bytes);
        QString problem;
        const std::optional<QString> read = orvane::LoadPresentationText(path, &problem);
        QVERIFY2(read, qPrintable(problem));
        QCOMPARE(*read, text);
    }

    void refusesWhatItCannotShow_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << "absent.txt"
                                 << "il n'existe pas";
        QTest::newRow("a folder") << "dossier"
                                  << "ce n'est pas un fichier";
        QTest::newRow("too large") << "grand.txt"
                                   << "il dépasse 1048576 octets";
    }
    void refusesWhatItCannotShow() {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        QDir(dir.path()).mkdir("dossier");
        // One byte over the limit is the smallest size that must be refused.
        edtest::WriteFile(dir.filePath("grand.txt"),
                          QByteArray(orvane::kPresentationMaxBytes + 1, 'a'));
        QString problem;
        QVERIFY(!orvane::LoadPresentationText(dir.filePath(name), &problem));
        // The two-argument form of arg fills both places in one pass, so a percent sign in the
        // path is not taken for a place marker.
        QCOMPARE(problem,
                 QString("Impossible de lire le fichier %1 : %2.").arg(dir.filePath(name), reason));
    }
};

QTEST_GUILESS_MAIN(PresentationTextTest)
#include "presentation_text_test.moc"
