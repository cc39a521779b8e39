// New, open, open last, save, save as and closing: each prompt answered, and
// what reaches the disk.
#include <Qsci/qsciscintilla.h>

#include <QPushButton>
#include <QToolButton>

#include "editor_test_support.h"
#include "widgets/panels.h"

using edtest::Editor;
using edtest::ReadFile;
using edtest::WriteFile;
using Answer = orvane::Dialogs::Answer;

// Drives the editor's main window through its click handlers while scripted dialogs stand in for
// the user, then checks the window state, the messages shown and the bytes on disk. Each test
// builds its own window over a new temporary root, so no state passes from one test to the next.
// Answers and file names are queues consumed in the order the window asks, so they must be filled
// before the click that uses them. An empty queue answers No to a question and cancels a file
// dialog. Slots ending in _data supply rows to the slot of the same name, which runs once per row.
class DocumentLifecycleTest : public QObject {
    Q_OBJECT
  private slots:
    // Sets the baseline for the other tests: "Sanstitre.Alg" is the name an unnamed document
    // carries, and later tests compare with it to tell that a document has no file yet.
    void startsUntitledAndClean() {
        Editor e;
        QCOMPARE(e.form.CurrentFileName, QString("Sanstitre.Alg"));
        QCOMPARE(e.form.Panel9->Caption(), QString("Sanstitre.Alg"));
        QVERIFY(!e.form.IsModified());
        QCOMPARE(e.form.StatusPanel(0), QString("1 : 1"));
        QCOMPARE(e.form.StatusPanel(2), QString("Insertion"));
        QCOMPARE(e.form.windowTitle(), QString("Editeur de texte pour O R V A N E - II +"));
        QCOMPARE(e.form.Tools.LoopLimit, 0);
        QCOMPARE(e.form.Tools.AerationStep, 4);
        QVERIFY(e.form.Tools.UpperKeywords);
    }

    void newOnNamedModifiedDocument_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QByteArray>("onDisk");
        // The text has no newline after "x", yet the file ends with one: saving adds it.
        QTest::newRow("yes saves") << int(Answer::Yes) << QByteArray("DEBUT\nFIN\nx\n");
        QTest::newRow("no discards") << int(Answer::No) << QByteArray("DEBUT\nFIN\n");
        // Cancel does not stop the command here: as with No, the text is dropped and a new
        // document starts, so this row expects the same bytes as the one above.
        QTest::newRow("cancel discards") << int(Answer::Cancel) << QByteArray("DEBUT\nFIN\n");
    }
    void newOnNamedModifiedDocument() {
        QFETCH(int, answer);
        QFETCH(QByteArray, onDisk);
        Editor e;
        const QString file = e.Open("a.alg", "DEBUT\nFIN\n");
        QCOMPARE(e.form.CurrentFileName, file);
        e.form.SynEdit1->append("x");
        // The column holds the enum as an int, so it is cast back before being queued.
        e.dialogs.answers << Answer(answer);
        e.form.Nouveau1Click();
        // Being the last message, the question also shows that a Yes saves to the known file
        // without asking anything further.
        QCOMPARE(e.dialogs.messages.last(),
                 QString("confirm: Enregistrer le fichier en cours :%1 ?").arg(file));
        QCOMPARE(ReadFile(file), onDisk);
        QCOMPARE(e.form.CurrentFileName, QString("Sanstitre.Alg"));
        QCOMPARE(e.form.Panel9->Caption(), QString("Sanstitre.Alg"));
        QCOMPARE(e.form.SynEdit1->text(), QString());
        QVERIFY(!e.form.IsModified());
    }

    // An unnamed document needs a file name before it can be saved, so two more steps can stop the
    // command: the file dialog and the overwrite question. If either is declined, the text must
    // stay in the editor.
    void newOnUntitledModifiedDocument_data() {
        QTest::addColumn<bool>("fileExists");
        QTest::addColumn<QString>("chosen"); // "" = dialog cancelled
        QTest::addColumn<int>("overwrite");
        QTest::addColumn<bool>("replaced");
        // The No is not consumed in this row: b.alg does not exist, so no overwrite question is
        // asked and the save goes through.
        QTest::newRow("new file") << false << "b.alg" << int(Answer::No) << true;
        QTest::newRow("dialog cancelled") << false << "" << int(Answer::No) << false;
        QTest::newRow("existing, overwrite yes") << true << "b.alg" << int(Answer::Yes) << true;
        QTest::newRow("existing, overwrite no") << true << "b.alg" << int(Answer::No) << false;
    }
    void newOnUntitledModifiedDocument() {
        QFETCH(bool, fileExists);
        QFETCH(QString, chosen);
        QFETCH(int, overwrite);
        QFETCH(bool, replaced);
        Editor e;
        // Path("") would give the root folder with a slash, not an empty string, so the cancelled
        // case has to pass an empty name itself.
        const QString path = chosen.isEmpty() ? QString() : e.root.Path(chosen);
        if (fileExists) WriteFile(path, "old\n");
        e.Type("SOIT X UN ENTIER;");
        // The first answer goes to the question about saving, the second to the overwrite
        // question; swapping them would change what each row tests.
        e.dialogs.answers << Answer::Yes << Answer(overwrite);
        e.dialogs.fileNames << path;
        e.form.Nouveau1Click();
        if (fileExists)
            QCOMPARE(e.dialogs.messages.last(),
                     QString("confirm: le fichier %1 Existe. L'écraser ?").arg(path));
        // An empty editor is the sign that the new document replaced the old one, since the typed
        // text is not empty.
        QCOMPARE(e.form.SynEdit1->text().isEmpty(), replaced);
        if (replaced) QCOMPARE(ReadFile(path), QByteArray("SOIT X UN ENTIER;\n"));
        if (fileExists && !replaced) QCOMPARE(ReadFile(path), QByteArray("old\n"));
        // The document replaced or not, it stays untitled.
        QCOMPARE(e.form.CurrentFileName, QString("Sanstitre.Alg"));
    }

    void saveUntitledAsksForANameAndRecordsIt() {
        Editor e;
        e.Type("DEBUT\nFIN");
        const QString path = e.root.Path("prog.alg");
        e.dialogs.fileNames << path;
        e.form.Enregistrer1Click();
        QCOMPARE(ReadFile(path), QByteArray("DEBUT\nFIN\n"));
        QCOMPARE(e.form.CurrentFileName, path);
        QCOMPARE(e.form.Panel9->Caption(), path);
        QVERIFY(!e.form.IsModified());
        QCOMPARE(e.form.StatusPanel(1), QString());
        // Saving records the path, in UTF-8 and followed by a newline, in the file that
        // openLastFile later relies on.
        QCOMPARE(ReadFile(e.root.Path("Lw_Tmp/Dernier_fichier.txt")), path.toUtf8() + "\n");
        QCOMPARE(e.dialogs.fileRequests.last().filter,
                 QString("Algorithmes W ( format Rtf:*.Alg)|*.Alg|Algorithmes W ( format "
                         "Txt:*.Txt)|*.Txt"));
    }

    void saveUntitledCancelledOrRefusedKeepsEverything() {
        Editor e;
        e.Type("abc");
        // Nothing is queued yet, so the fake file dialog returns an empty name.
        e.form.Enregistrer1Click(); // dialog cancelled
        QVERIFY(e.form.IsModified());
        QCOMPARE(e.form.CurrentFileName, QString("Sanstitre.Alg"));
        const QString path = e.root.Path("x.alg");
        // The content differs from the typed "abc", so an overwrite despite the No would show.
        WriteFile(path, "keep\n");
        e.dialogs.fileNames << path;
        e.dialogs.answers << Answer::No;
        e.form.Enregistrer1Click();
        QCOMPARE(e.dialogs.messages.last(),
                 QString("confirm: le fichier %1 existe. L'écraser ? ").arg(path));
        QCOMPARE(ReadFile(path), QByteArray("keep\n"));
        QVERIFY(e.form.IsModified());
        QCOMPARE(e.form.StatusPanel(1), QString("Modifié"));
    }

    // The question depends on the extension, whatever its case: a.txt and a.TXT both ask, a.alg
    // does not. In the last row the queued No therefore stays unused and the file is saved.
    void saveNamedTxtAsksFirst_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("saved");
        QTest::newRow("txt, no") << "a.txt" << int(Answer::No) << true << false;
        QTest::newRow("TXT, yes") << "a.TXT" << int(Answer::Yes) << true << true;
        QTest::newRow("alg") << "a.alg" << int(Answer::No) << false << true;
    }
    void saveNamedTxtAsksFirst() {
        QFETCH(QString, name);
        QFETCH(int, answer);
        QFETCH(bool, asked);
        QFETCH(bool, saved);
        Editor e;
        const QString path = e.Open(name, "DEBUT FIN\n");
        // Replaces the opened text so that a save changes the file: one line "DEBUT FIN" on disk
        // becomes two lines if the save happens and stays as it was if refused.
        e.form.SynEdit1->setText("DEBUT\nFIN");
        e.dialogs.answers << Answer(answer);
        // Counting before and after detects a question without reading last() on a list that may
        // be empty, as it would be in the alg row.
        const int before = e.dialogs.messages.size();
        e.form.Enregistrer1Click();
        QCOMPARE(e.dialogs.messages.size() > before, asked);
        if (asked)
            QCOMPARE(e.dialogs.messages.last(), QString("confirm: Sauvegarde au format Txt"));
        QCOMPARE(ReadFile(path), saved ? QByteArray("DEBUT\nFIN\n") : QByteArray("DEBUT FIN\n"));
        QCOMPARE(e.form.IsModified(), !saved);
    }

    // Save as asks for a name even when the document already has one. The first file must keep "A"
    // while the second gets "AB", which shows that the later save writes to the new name alone.
    void saveAsRenamesTheDocument() {
        Editor e;
        const QString first = e.root.Path("one.alg");
        const QString second = e.root.Path("two.alg");
        e.Type("A");
        e.dialogs.fileNames << first << second;
        e.form.EnregistrerSous1Click();
        e.form.SynEdit1->append("B");
        e.form.EnregistrerSous1Click();
        QCOMPARE(ReadFile(first), QByteArray("A\n"));
        QCOMPARE(ReadFile(second), QByteArray("AB\n"));
        QCOMPARE(e.form.CurrentFileName, second);
        QCOMPARE(ReadFile(e.root.Path("Lw_Tmp/Dernier_fichier.txt")), second.toUtf8() + "\n");
        // Saving over an existing file asks; No leaves it.
        WriteFile(first, "other\n");
        e.dialogs.fileNames << first;
        e.dialogs.answers << Answer::No;
        e.form.EnregistrerSous1Click();
        QCOMPARE(ReadFile(first), QByteArray("other\n"));
        // A refused overwrite must leave the document attached to two.alg, or the next plain save
        // would go to the wrong file.
        QCOMPARE(e.form.CurrentFileName, second);
    }

    void openShowsTheFileAndResetsTheButtons() {
        Editor e;
        // The carriage returns of the Windows line endings must not end up in the lines, and the
        // final line break must not add an empty fourth line.
        const QString path = e.Open("Lw_exemples/ex.alg", "DEBUT\r\n  ECRIRE(1)\r\nFIN\r\n");
        QCOMPARE(e.dialogs.fileRequests.last().folder, QDir::cleanPath(e.root.Path("Lw_exemples")));
        QCOMPARE(e.form.Lines(), QStringList({"DEBUT", "  ECRIRE(1)", "FIN"}));
        QCOMPARE(e.form.Panel9->Caption(), path);
        QVERIFY(!e.form.IsModified());
        QVERIFY(!TForm105::IsAvailable(e.form.BitBtn_don_res));
        QVERIFY(!TForm105::IsAvailable(e.form.SpeedButton1));

        // This file is not created, so the open fails after a name was chosen; the document
        // already open must keep its name.
        e.dialogs.fileNames << e.root.Path("missing.alg");
        e.form.Ouvrir1Click();
        QCOMPARE(e.dialogs.messages.last(),
                 QString("info: Le Fichier '%1' n'existe pas?").arg(e.root.Path("missing.alg")));
        QCOMPARE(e.form.CurrentFileName, path);
    }

    void openReadsWindowsEncodedFiles() {
        Editor e;
        // The literal is split because a hex escape takes every hex digit that follows: unsplit,
        // the "e" of "es" would join \xe9. That byte followed by "e" is not valid UTF-8, so the
        // text comes out right only if the file is read in a Windows encoding.
        e.Open("old.alg", "{ donn\xe9"
                          "es }\n");
        QCOMPARE(e.form.Lines(), QStringList({QString::fromUtf8("{ données }")}));
    }

    // Reopening the last file is allowed from an unnamed, unmodified document and refused
    // otherwise; the steps go through no record, modified text, a valid start and a named
    // document.
    void openLastFile() {
        Editor e;
        e.form.Ouvrir_dernierClick();
        QCOMPARE(e.dialogs.messages.last(),
                 QString("info: Il n y a pas encore de dernier fichier"));

        const QString path = e.root.Path("last.alg");
        WriteFile(path, "DEBUT FIN\n");
        // The record is written after the window was built and after a first click, so it has to
        // be read at the click, not kept from start-up.
        WriteFile(e.root.Path("Lw_Tmp/Dernier_fichier.txt"), path.toUtf8() + "\n");
        e.Type("x");
        e.form.Ouvrir_dernierClick();
        QCOMPARE(e.dialogs.messages.last(), QString("info: Opération impossible"));
        QCOMPARE(e.form.SynEdit1->text(), QString("x"));

        e.form.SetModified(false);
        e.form.SynEdit1->clear();
        // Clearing the text can itself count as a change, so the flag is lowered again before the
        // click.
        e.form.SetModified(false);
        e.form.Ouvrir_dernierClick();
        QCOMPARE(e.form.LastFileName, path);
        QCOMPARE(e.form.CurrentFileName, path);
        QCOMPARE(e.form.Lines(), QStringList({"DEBUT FIN"}));

        // A named document may not be replaced this way.
        e.form.Ouvrir_dernierClick();
        QCOMPARE(e.dialogs.messages.last(), QString("info: Opération impossible"));
    }

    void closeFileKeepsResultButtonsButNotTrace() {
        Editor e;
        // The fake program must be registered under its file name before the click; otherwise the
        // runner reports that it did not start. When run, it writes this report where the window
        // looks for the outcome.
        e.runner.programs["executer"] =
            edtest::Reporting(e.root.Path("Lw_Tmp/f_erreur.txt"), "1 0\nPas d'erreur");
        e.form.b2Click();
        QVERIFY(TForm105::IsAvailable(e.form.BitBtn_don_res));
        e.form.N1Click();
        QVERIFY(TForm105::IsAvailable(e.form.BitBtn_don_res));
        QVERIFY(!TForm105::IsAvailable(e.form.SpeedButton1));
        // Starting a new document resets the button that closing the file had left available.
        e.form.Nouveau1Click();
        QVERIFY(!TForm105::IsAvailable(e.form.BitBtn_don_res));
    }

    // Both answers let the window close; they differ in whether "new" reaches the file.
    void closingNamedModifiedDocument_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QByteArray>("onDisk");
        QTest::newRow("yes") << int(Answer::Yes) << QByteArray("new\n");
        QTest::newRow("no") << int(Answer::No) << QByteArray("old\n");
    }
    void closingNamedModifiedDocument() {
        QFETCH(int, answer);
        QFETCH(QByteArray, onDisk);
        Editor e;
        const QString path = e.Open("c.alg", "old\n");
        e.form.SynEdit1->setText("new");
        e.dialogs.answers << Answer(answer);
        QVERIFY(e.form.FormClose());
        QCOMPARE(ReadFile(path), onDisk);
    }

    void closingUntitledModifiedDocument_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<int>("overwrite");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("saved");
        QTest::newRow("new name") << "n.alg" << false << int(Answer::No) << true << true;
        QTest::newRow("existing, yes") << "n.alg" << true << int(Answer::Yes) << true << true;
        // After a Yes to saving, a refused overwrite or a cancelled file dialog stops the close,
        // since the text would otherwise be lost.
        QTest::newRow("existing, no") << "n.alg" << true << int(Answer::No) << false << false;
        QTest::newRow("dialog cancelled") << "" << false << int(Answer::No) << false << false;
    }
    void closingUntitledModifiedDocument() {
        QFETCH(QString, chosen);
        QFETCH(bool, exists);
        QFETCH(int, overwrite);
        QFETCH(bool, closes);
        QFETCH(bool, saved);
        Editor e;
        const QString options = e.root.Path("Lw_editeur/options.txt");
        // The root starts with an options file holding the very bytes checked at the end. Removing
        // it, once the window has read it, makes that check prove that closing wrote the file.
        QFile::remove(options);
        const QString path = chosen.isEmpty() ? QString() : e.root.Path(chosen);
        if (exists) WriteFile(path, "old\n");
        e.Type("DEBUT FIN");
        e.dialogs.answers << Answer::Yes << Answer(overwrite);
        e.dialogs.fileNames << path;
        QCOMPARE(e.form.FormClose(), closes);
        QCOMPARE(e.dialogs.messages.first(),
                 QString("confirm: Enregistrer le fichier \"Sanstitre.Alg\" ?"));
        if (exists)
            QCOMPARE(e.dialogs.messages.last(),
                     QString("confirm: le fichier %1existe. L'écraser ? ").arg(path));
        if (saved) {
            QCOMPARE(ReadFile(path), QByteArray("DEBUT FIN\n"));
            QCOMPARE(e.form.CurrentFileName, path);
        } else {
            QVERIFY(e.form.IsModified());
        }
        // The options file is written in every case, a refused close included.
        QCOMPARE(ReadFile(options), QByteArray("16640215\n0\n10\n"));
    }

    void closingUntitledAnsweringNoCloses() {
        Editor e;
        e.Type("x");
        // No answer is queued, so the question gets No: the window closes after that single
        // message, with no save.
        QVERIFY(e.form.FormClose());
        QCOMPARE(e.dialogs.messages.size(), 1);
    }

    void optionsFileIsReadAtStartAndWrittenBackAtClose() {
        edtest::Root root;
        // The options must be on disk before the window is built, because its constructor reads
        // them; hence no Editor here. The word after the first number is ignored without a
        // complaint and is gone when the file is written back.
        edtest::WriteFile(root.Path("Lw_editeur/options.txt"), "-2147483644 menu\n255\n14\n");
        edtest::FakeDialogs dialogs;
        edtest::FakeRunner runner;
        TForm105 form(dialogs, runner, root.Installation());
        QCOMPARE(form.Options, (orvane::EditorOptions{-2147483644, 255, 14}));
        QVERIFY(form.FormClose());
        QCOMPARE(ReadFile(root.Path("Lw_editeur/options.txt")),
                 QByteArray("-2147483644\n255\n14\n"));
        QVERIFY(dialogs.messages.isEmpty());
    }

    void damagedOptionsFileIsReportedAndReplaced() {
        edtest::Root root;
        // The first line holds no number, so the whole set falls back to the defaults. One error
        // is shown while the window is being built, and closing then writes the default values
        // over the bad file.
        edtest::WriteFile(root.Path("Lw_editeur/options.txt"), "blue\n");
        edtest::FakeDialogs dialogs;
        edtest::FakeRunner runner;
        TForm105 form(dialogs, runner, root.Installation());
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY(dialogs.messages.first().startsWith("error: "));
        QCOMPARE(form.Options, orvane::EditorOptions());
        QVERIFY(form.FormClose());
        QCOMPARE(ReadFile(root.Path("Lw_editeur/options.txt")), QByteArray("16640215\n0\n10\n"));
    }

    void failedSaveNeverLosesTheText() {
        Editor e;
        e.Type("precious");
        // The parent folders do not exist, so the write fails after the user has agreed to save
        // and picked a name. The new document must then not replace the text.
        const QString unwritable = e.root.Path("no/such/folder/p.alg");
        e.dialogs.fileNames << unwritable;
        e.dialogs.answers << Answer::Yes;
        e.form.Nouveau1Click();
        QVERIFY(e.dialogs.messages.last().startsWith("error: "));
        QCOMPARE(e.form.SynEdit1->text(), QString("precious"));
        QVERIFY(e.form.IsModified());
        QCOMPARE(e.form.CurrentFileName, QString("Sanstitre.Alg"));
    }

    void helpPagesOpenUnderTheRoot() {
        Editor e;
        e.form.aideClick();
        e.form.SpeedButton10Click();
        QCOMPARE(e.dialogs.urls.size(), 2);
        QCOMPARE(e.dialogs.urls[0].scheme(), QString("file"));
        QVERIFY(e.dialogs.urls[0].toLocalFile().endsWith("/Lw_expose/W/Index.htm"));
        QVERIFY(e.dialogs.urls[1].toLocalFile().endsWith("/Lw_expose/Doc_generale/index.htm"));
        // The root changes with each run, so the paths are checked by their start and end instead
        // of in full.
        QVERIFY(e.dialogs.urls[0].toLocalFile().startsWith(QDir::cleanPath(e.root.Path())));
    }
};

// Supplies main(), which creates the application object the widgets need and runs the slots. The
// moc include after it is required because a Q_OBJECT class is defined in a source file.
QTEST_MAIN(DocumentLifecycleTest)
#include "document_lifecycle_test.moc"
