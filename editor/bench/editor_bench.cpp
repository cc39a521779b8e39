// Timings of the Editor on a large algorithm: reading and writing documents
// in both encodings, opening one in the main window, and keeping the scroll
// range after each keystroke. Run through run_bench.sh.
#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

#include "model/document_io.h"
#include "model/windows1252.h"
#include "widgets/editor_control.h"
#include "widgets/scroll_width.h"
#include "windows/formedit.h"

namespace {

// Answers every dialog at once without showing anything, so that no timing waits for a user.
// Confirmations get No, and a request for a file to open gets `path`, which main sets beforehand.
class NoDialogs : public orvane::Dialogs {
  public:
    void Information(QWidget*, const QString&) override {}
    void Error(QWidget*, const QString&) override {}
    void ErrorRetry(QWidget*, const QString&) override {}
    Answer Confirm(QWidget*, const QString&, bool) override { return Answer::No; }
    QString OpenFileName(QWidget*, const orvane::FileRequest&) override { return path; }
    QString SaveFileName(QWidget*, const orvane::FileRequest&) override { return {}; }
    QString FolderName(QWidget*, const QString&, const QString&) override { return {}; }
    bool Print(QWidget*, QPrinter&) override { return false; }
    void ShowModal(QDialog&) override {}
    bool OpenUrl(const QUrl&) override { return true; }
    QString path;
};

// Starts no program: each run returns a default ToolRun immediately.
class NoRunner : public orvane::ToolRunner {
  public:
    orvane::ToolRun Run(const QString&, const QStringList&) override { return {}; }
};

// Reads the elapsed time without restarting the timer, so each measurement needs its own start().
double Ms(QElapsedTimer& timer) {
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Without an argument this gives 100001 ordinary lines. atoi returns 0 for text that is not a
    // number, which leaves a single one.
    const int lines = (argc > 1 ? atoi(argv[1]) : 100000) + 1;
    QTemporaryDir dir;
    QString text;
    for (int i = 0; i < lines; ++i)
        text += QString("  ECRIRE('Ligne %1 : donnée élève', X + %1);\n").arg(i);
    // One line clearly longer than the generated ones, so that the search for the widest has a
    // single answer.
    text += "  ECRIRE('La ligne la plus longue de l''algorithme, seule de sa longueur');\n";
    const QString utf8Path = dir.filePath("grand.alg");
    const QString windowsPath = dir.filePath("ancien.alg");
    orvane::WriteDocument(utf8Path, text.toUtf8(), nullptr);
    // The accented letters of the text exist in Windows-1252, where each takes one byte instead of
    // the two of UTF-8, so the two files differ in size as well as in encoding.
    orvane::WriteDocument(windowsPath, *orvane::EncodeWindows1252(text, nullptr), nullptr);
    std::printf("%d lignes, %lld octets\n", lines, static_cast<long long>(text.toUtf8().size()));

    QElapsedTimer timer;
    for (const QString& path : {utf8Path, windowsPath}) {
        timer.start();
        const auto loaded = orvane::LoadDocumentText(path, nullptr);
        // Stored before the timer restarts, because the same timer then measures the writing,
        // which includes encoding the text.
        const double load = Ms(timer);
        timer.start();
        const auto bytes = orvane::EncodeText(loaded->text, loaded->format, nullptr);
        orvane::WriteDocument(path, *bytes, nullptr);
        std::printf("%-12s lecture %7.1f ms, écriture %7.1f ms\n",
                    path == utf8Path ? "UTF-8" : "Windows-1252", load, Ms(timer));
    }

    QDir(dir.path()).mkpath("root/Lw_editeur");
    NoDialogs dialogs;
    dialogs.path = utf8Path;
    NoRunner runner;
    TForm105 form(dialogs, runner, {dir.filePath("root/"), true, {}});
    timer.start();
    form.Ouvrir1Click();
    // Handles the events queued by the opening, so that their cost is part of the figure.
    app.processEvents();
    std::printf("ouverture dans la fenêtre : %7.1f ms\n", Ms(timer));

    auto* tracker = form.SynEdit1->findChild<ScrollWidthTracker*>();
    timer.start();
    tracker->Update();
    std::printf("mesure complète de la ligne la plus longue : %7.2f ms\n", Ms(timer));
    // Typing and deleting in an ordinary line, then in the widest one.
    for (const int line : {lines / 2, lines - 1}) {
        // Column 10 falls just after "  ECRIRE('", so the typed letters go to the start of the
        // quoted text.
        form.SynEdit1->setCursorPosition(line, 10);
        timer.start();
        // The line grows by 100 letters here and the second loop deletes them again, so the
        // document ends as it began. Events are processed after each keystroke, so the work they
        // trigger is counted.
        for (int i = 0; i < 100; ++i) {
            form.SynEdit1->SendScintilla(QsciScintillaBase::SCI_ADDTEXT, 1, "x");
            app.processEvents();
        }
        const double typing = Ms(timer) / 100;
        timer.start();
        for (int i = 0; i < 100; ++i) {
            form.SynEdit1->SendScintilla(QsciScintillaBase::SCI_DELETEBACK);
            app.processEvents();
        }
        // Scintilla counts lines from 0, hence the + 1 for display.
        std::printf("ligne %d : frappe %7.3f ms, effacement %7.3f ms (moyennes sur 100)\n",
                    line + 1, typing, Ms(timer) / 100);
    }
    // The same in a bare control, with the scroll tracker and without.
    auto typeAndDelete = [&](QsciScintilla& editor, const char* what) {
        // Loading the text and placing the cursor stay outside the timed part.
        editor.setText(text);
        editor.setCursorPosition(lines / 2, 10);
        timer.start();
        for (int i = 0; i < 100; ++i) {
            // Each turn types one letter and deletes it, so the text is the same at every start.
            // The figure is for the pair, and since no events are processed here it covers only
            // the work done within the two calls.
            editor.SendScintilla(QsciScintillaBase::SCI_ADDTEXT, 1, "x");
            editor.SendScintilla(QsciScintillaBase::SCI_DELETEBACK);
        }
        std::printf("%s : frappe et effacement %7.3f ms\n", what, Ms(timer) / 100);
    };
    QsciScintilla tracked;
    PrepareEditorControl(&tracked, &tracked);
    typeAndDelete(tracked, "contrôle seul, avec le suivi");
    // Left without PrepareEditorControl as a baseline: the gap between the two printed figures is
    // what that preparation adds to a keystroke pair.
    QsciScintilla plain;
    typeAndDelete(plain, "contrôle seul, sans le suivi");
    return 0;
}
