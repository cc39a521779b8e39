// The Editor's "Arranger" end to end: the real main window runs the built
// indenter through the real program runner, then shows the arranged text.
#include <Qsci/qsciscintilla.h>

#include <QDir>
#include <QFile>

#include "editor_test_support.h"
#include "exchange_files.h"
#include "services/process_tool_runner.h"

using Answer = orvane::Dialogs::Answer;

namespace {

// A root whose Lw_arranger holds the built indenter, and a main window on it.
struct ArrangingEditor {
    // Members are built in this order and destroyed in reverse. The form is constructed from the
    // dialogs, the runner and the root's installation, so it has to stay last.
    edtest::Root root;
    edtest::FakeDialogs dialogs;
    orvane::ProcessToolRunner runner{nullptr, 20000};
    TForm105 form{dialogs, runner, root.Installation()};

    // The link is made once the form already exists, so the program only has to be in place by the
    // time arrange() runs. Linking to the built program means the test runs that very binary.
    ArrangingEditor() {
        QDir(root.Path()).mkpath("Lw_arranger");
        QVERIFY(QFile::link(INDENTER_PROGRAM, root.Path("Lw_arranger/indenter")));
    }

    // The click asks for confirmation, so the answer has to be queued before it.
    void arrange() {
        dialogs.answers << Answer::Yes;
        form.b3Click();
    }
};

// Lower-case keywords, a blank line, a comment after a statement and a whole loop on one line:
// every expected line below differs from this layout. The names n and i are in lower case, which
// shows that only keywords change case.
const QByteArray kMessy = "soient n, i des entiers;\n"
                          "\n"
                          "debut lire(n); { la taille }\n"
                          "   pour i := 1, n : si mod(i, 2) = 0 : ecrire(i) fsi fpour\n"
                          "\n"
                          "fin\n";

} // namespace

// Each slot is run by Qt Test as a test of its own and builds its own ArrangingEditor, so no text,
// answer or option passes from one to the next.
class EditorArrangeTest : public QObject {
    Q_OBJECT
  private slots:
    // No option is set here, so the expected text also pins what the Editor passes by default:
    // upper-case keywords and a step of 4.
    void arrangesSavesAndClearsTheModifiedMark() {
        ArrangingEditor e;
        const QString path = e.root.Path("Lw_exemples/Pairs.Alg");
        edtest::WriteFile(path, kMessy);
        e.dialogs.fileNames << path;
        e.form.Ouvrir1Click();
        // The added blank is layout only, so it marks the text as modified yet leaves no trace in
        // the expected lines.
        e.form.SynEdit1->insert(" "); // an edit not yet saved
        QVERIFY(e.form.IsModified());
        e.arrange();
        const QStringList arranged = {"SOIENT",
                                      "    n, i DES ENTIERS;",
                                      "DEBUT",
                                      "    LIRE(n); { la taille }",
                                      "    POUR i := 1, n :",
                                      "        SI MOD(i, 2) = 0 :",
                                      "            ECRIRE(i)",
                                      "        FSI",
                                      "    FPOUR",
                                      "FIN"};
        // The whole list is compared: the confirmation is the one message, and success is not
        // announced.
        QCOMPARE(e.dialogs.messages,
                 QStringList({"confirm: L'arrangement perd la mise en forme actuelle de "
                              "l'algorithme. Voulez-vous le faire ?"}));
        QCOMPARE(e.form.Lines(), arranged);
        // The file on disk is compared as well, which shows that arranging saves. It ends with a
        // line end that Lines() does not show as an extra line.
        QCOMPARE(edtest::ReadFile(path), (arranged.join('\n') + "\n").toUtf8());
        QVERIFY(!e.form.IsModified());
        // Starting from -1 means that a call which left them unset could not pass for the position
        // 0, 0.
        int line = -1, index = -1;
        e.form.SynEdit1->getCursorPosition(&line, &index);
        QCOMPARE(line, 0);
        QCOMPARE(index, 0);
    }

    // The text is set directly, with no file opened. With a step of 2, ecrire(i) stands three
    // levels deep (body, pour, si) and so gets 6 blanks.
    void followsTheIndentationOptions() {
        ArrangingEditor e;
        e.form.SetText(QString::fromUtf8(kMessy));
        e.form.Tools.AerationStep = 2;
        e.form.Tools.UpperKeywords = false;
        e.arrange();
        QCOMPARE(e.form.Lines(), QStringList({"soient",
                                              "  n, i des entiers;",
                                              "debut",
                                              "  lire(n); { la taille }",
                                              "  pour i := 1, n :",
                                              "    si mod(i, 2) = 0 :",
                                              "      ecrire(i)",
                                              "    fsi",
                                              "  fpour",
                                              "fin"}));
    }

    void aSyntaxErrorKeepsTheTextAndSelectsItsLine() {
        ArrangingEditor e;
        const QString faulty = "SOIT X UN ENTIER;\nDEBUT\n  SI X > 0 :\n    X := 1\nFIN";
        e.form.SetText(faulty);
        e.arrange();
        // The confirmation comes first in the list, so the error is looked for at its end.
        QCOMPARE(e.dialogs.messages.last(),
                 QString("info: Erreur syntaxique : ** ';' ou 'Finsi' attendu "));
        QCOMPARE(e.form.Lines().join('\n'), faulty);
        QCOMPARE(e.form.SynEdit1->selectedText(), QString("FIN"));
        // The working file is the editor's text, left as the indenter found it.
        QCOMPARE(QString::fromUtf8(edtest::ReadFile(e.root.Path(QString(orvane::exchange::kFolder) + "/" + orvane::exchange::kWorkingFile))).trimmed(),
                 faulty);
    }
};

// The class with Q_OBJECT is defined in this .cpp, so the moc output has to be included after it
// for the program to link.
QTEST_MAIN(EditorArrangeTest)
#include "editor_arrange_test.moc"
