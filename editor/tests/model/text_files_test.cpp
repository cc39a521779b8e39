// Documents read and written back as they are on disk: encoding, line ends,
// byte-order mark, NUL bytes; Windows-1252 both ways.
#include <QTemporaryDir>

#include "model/document_io.h"
#include "model/windows1252.h"
#include "test_files.h"

using orvane::TextFormat;
using Encoding = orvane::TextFormat::Encoding;

// Follows text from bytes on disk to the editor's form and back. LoadDocumentText gives text with
// plain LF line ends together with the format found; EncodeText needs that same format to restore
// the encoding, the line ends and the byte-order mark. The Windows-1252 functions are also tested
// directly, and exchange files are tested for what they do to a link.
class TextFilesTest : public QObject {
    Q_OBJECT
  private slots:
    // Each file is read with its format, and a file whose last line ends is
    // written back byte for byte.
    void formatsAreReadAndKept_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("encoding");
        QTest::addColumn<QString>("lineEnd");
        QTest::addColumn<bool>("mark");
        QTest::addColumn<QByteArray>("saved"); // the editor's lines written back
        // Leaving saved out means that the file's own bytes are expected back. An empty value
        // stands for that default, so a row cannot use it to expect empty output.
        auto row = [](const char* name, const QByteArray& file, const QString& text,
                      Encoding encoding, const QString& lineEnd, bool mark,
                      const QByteArray& saved = {}) {
            QTest::newRow(name) << file << text << int(encoding) << lineEnd << mark
                                << (saved.isEmpty() ? file : saved);
        };
        row("UTF-8, LF", "SOIT X UN ENTIER;\nDEBUT\nFIN\n", "SOIT X UN ENTIER;\nDEBUT\nFIN\n",
            Encoding::Utf8, "\n", false);
        // The literal is split after \xa9 because the e that follows is a hex digit and would be
        // taken into the escape.
        row("UTF-8 accents, CRLF",
            "{ donn\xc3\xa9"
            "es }\r\nFIN\r\n",
            QString::fromUtf8("{ données }\nFIN\n"), Encoding::Utf8, "\r\n", false);
        row("UTF-8 with its mark",
            "\xEF\xBB\xBF"
            "DEBUT\nFIN\n",
            "DEBUT\nFIN\n", Encoding::Utf8, "\n", true);
        row("Windows-1252, CRLF",
            "{ d\xe9j\xe0 \x80 \x9c }\r\n\xc9"
            "CRIRE\r\n",
            QString::fromUtf8("{ déjà € œ }\nÉCRIRE\n"), Encoding::Windows1252, "\r\n", false);
        // Byte 0x81 is not valid UTF-8 on its own and has no character in Windows-1252. It is kept
        // as U+0081 so that saving can write the same byte again.
        row("Windows-1252, undefined byte", "a\x81z\n", QString("a") + QChar(0x81) + "z\n",
            Encoding::Windows1252, "\n", false);
        row("lone CR", "DEBUT\rFIN\r", "DEBUT\nFIN\n", Encoding::Utf8, "\r", false);
        // CR LF occurs twice and LF once, so CR LF is the format, and the third line changes its
        // line end when saved.
        row("mixed: the line end used most", "a\r\nb\r\nc\n", "a\nb\nc\n", Encoding::Utf8, "\r\n",
            false, "a\r\nb\r\nc\r\n");
        row("no final line end", "DEBUT\r\nFIN", "DEBUT\nFIN", Encoding::Utf8, "\r\n", false,
            "DEBUT\r\nFIN\r\n");
    }
    void formatsAreReadAndKept() {
        QFETCH(QByteArray, file);
        QFETCH(QString, text);
        QFETCH(int, encoding);
        QFETCH(QString, lineEnd);
        QFETCH(bool, mark);
        QFETCH(QByteArray, saved);
        QTemporaryDir dir;
        const QString path = dir.filePath("a.alg");
        edtest::WriteFile(path, file);
        const std::optional<orvane::LoadedText> loaded = orvane::LoadDocumentText(path, nullptr);
        QVERIFY(loaded);
        QCOMPARE(loaded->text, text);
        QCOMPARE(loaded->format, (TextFormat{Encoding(encoding), lineEnd, mark}));
        QCOMPARE(loaded->nulCount, 0);
        QString lines = loaded->text;
        // EncodeText ends the last line itself, so one final LF is removed first; otherwise
        // "DEBUT\nFIN\n" would be written with an extra empty line.
        if (lines.endsWith('\n')) lines.chop(1);
        QCOMPARE(orvane::EncodeText(lines, loaded->format, nullptr), std::optional(saved));
    }

    void everyWindows1252ByteRoundTrips() {
        QByteArray all;
        // The counter is an int because it has to reach 256 to end the loop, which a char of 8
        // bits cannot hold.
        for (int b = 0; b < 256; ++b)
            all += char(b);
        const QString text = orvane::DecodeWindows1252(all);
        // Each byte gives exactly one QChar, CR and LF included, so a byte's value is also its
        // index in the text, as the next two checks use.
        QCOMPARE(text.size(), 256);
        QCOMPARE(text[0xE9], QChar(u'é'));
        QCOMPARE(text[0x80], QChar(u'€'));
        QCOMPARE(orvane::EncodeWindows1252(text, nullptr), std::optional(all));
    }

    void charactersWindows1252CannotWrite() {
        QString missing;
        const QString text = QString::fromUtf8("x → y ≠ z → 😀");
        QCOMPARE(orvane::EncodeWindows1252(text, &missing), std::nullopt);
        // Each character that cannot be written is listed once, in order of first appearance,
        // although the arrow occurs twice. The emoji takes two QChars and must be reported whole.
        QCOMPARE(missing, QString::fromUtf8("→≠😀"));
        const TextFormat windows{Encoding::Windows1252, "\r\n", false};
        QCOMPARE(orvane::EncodeText(text, windows, nullptr), std::nullopt);
        // With a character that Windows-1252 has, the same format succeeds: é becomes the byte E9,
        // followed by the format's line end.
        QCOMPARE(orvane::EncodeText(QString::fromUtf8("é"), windows, nullptr),
                 std::optional(QByteArray("\xe9\r\n")));
    }

    // The editor control ends its text at a NUL: each NUL is shown as a
    // placeholder, so that nothing after it is lost.
    void nulBytesBecomePlaceholders() {
        QTemporaryDir dir;
        const QString path = dir.filePath("nul.alg");
        QByteArray file(4096, 'a');
        file[77] = '\0';
        file[4000] = '\0';
        edtest::WriteFile(path, file);
        const std::optional<orvane::LoadedText> loaded = orvane::LoadDocumentText(path, nullptr);
        QVERIFY(loaded);
        QCOMPARE(loaded->nulCount, 2);
        // One placeholder replaces one NUL, so the length and the positions of all other
        // characters stay the same.
        QCOMPARE(loaded->text.size(), 4096);
        QCOMPARE(loaded->text[77], QChar(orvane::kNulPlaceholder));
        QVERIFY(!loaded->text.contains(QChar(0)));
    }

    // The working file and the last-file record: UTF-8, and a link planted
    // under their name is replaced, not followed.
    void exchangeFilesReplaceLinks() {
        QTemporaryDir dir;
        const QString outside = dir.filePath("outside.txt");
        edtest::WriteFile(outside, "keep\n");
        const QString working = dir.filePath("F_A_X");
        // The link must exist before the save; it leads from the working name to a file that the
        // save must leave alone.
        QVERIFY(QFile::link(outside, working));
        QVERIFY(orvane::SaveExchangeFile(working, QString::fromUtf8("é"), nullptr));
        QCOMPARE(edtest::ReadFile(outside), QByteArray("keep\n"));
        // Unchanged contents outside are not enough: the name itself must now be an ordinary file
        // holding the new text.
        QVERIFY(!QFileInfo(working).isSymLink());
        QCOMPARE(edtest::ReadFile(working), QByteArray("\xc3\xa9\n"));
        QString problem;
        QVERIFY(!orvane::SaveExchangeFile(dir.filePath("none/F_A_X"), "x", &problem));
        // The folder none does not exist, and the message must name the path that could not be
        // written.
        QVERIFY(problem.contains("none/F_A_X"));
    }
};

QTEST_GUILESS_MAIN(TextFilesTest)
#include "text_files_test.moc"
