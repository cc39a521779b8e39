// Scripted dialogs and runner, and a temporary installation root, for the
// Editor's tests.
#pragma once

#include <QDialog>
#include <QPrinter>
#include <QQueue>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include <Qsci/qsciscintilla.h>

#include "model/tool_runner.h"
#include "services/dialogs.h"
#include "test_files.h"
#include "windows/formedit.h"

namespace edtest {

// Answers every dialog from scripts, and records what was shown.
class FakeDialogs : public orvane::Dialogs {
  public:
    QStringList messages;      // "info: ...", "error: ...", "confirm: ..."
    QQueue<Answer> answers;    // next confirmations (No when empty)
    QQueue<QString> fileNames; // next file dialogs ("" = cancelled; "" when empty)
    QList<orvane::FileRequest> fileRequests;
    QString pdfPath; // print to this PDF; "" = print dialog cancelled
    QList<QUrl> urls;
    QList<QDialog*> modals;
    std::function<void(QDialog&)> onModal;
    QList<QWidget*> windows; // shown with ShowModalWindow
    std::function<void(QWidget&)> onWindow;
    std::function<void(const QString&)> onConfirm; // called as each question is asked

    void Information(QWidget*, const QString& text) override { messages << "info: " + text; }
    void Error(QWidget*, const QString& text) override { messages << "error: " + text; }
    void ErrorRetry(QWidget*, const QString& text) override { messages << "retry: " + text; }
    Answer Confirm(QWidget*, const QString& text, bool) override {
        messages << "confirm: " + text;
        if (onConfirm) onConfirm(text);
        return answers.isEmpty() ? Answer::No : answers.dequeue();
    }
    QString OpenFileName(QWidget*, const orvane::FileRequest& request) override {
        fileRequests << request;
        return fileNames.isEmpty() ? QString() : fileNames.dequeue();
    }
    QString SaveFileName(QWidget*, const orvane::FileRequest& request) override {
        fileRequests << request;
        return fileNames.isEmpty() ? QString() : fileNames.dequeue();
    }
    QString FolderName(QWidget*, const QString&, const QString&) override {
        return fileNames.isEmpty() ? QString() : fileNames.dequeue();
    }
    bool Print(QWidget*, QPrinter& printer) override {
        if (pdfPath.isEmpty()) return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfPath);
        return true;
    }
    void ShowModal(QDialog& window) override {
        modals << &window;
        if (onModal) onModal(window);
    }
    void OpenUrl(const QUrl& url) override { urls << url; }
    // "warning[Caption]: text" or "information[Caption]: text".
    void Message(QWidget*, const QString& caption, const QString& text, Icon icon) override {
        messages << QString("%1[%2]: %3")
                        .arg(icon == Icon::Exclamation ? "warning" : "information", caption, text);
    }
    void ShowModalWindow(QWidget& window) override {
        windows << &window;
        if (onWindow) onWindow(window);
    }
};

// Records each command and plays the part of the program.
class FakeRunner : public orvane::ToolRunner {
  public:
    struct Call {
        QString program;
        QStringList arguments;
    };
    QList<Call> calls;
    // Keyed by the program's file name ("executer", "compiler"...).
    QMap<QString, std::function<orvane::ToolRun(const QStringList&)>> programs;

    orvane::ToolRun Run(const QString& program, const QStringList& arguments) override {
        calls << Call{program, arguments};
        const QString name = QFileInfo(program).fileName();
        if (programs.contains(name)) return programs[name](arguments);
        return {}; // not started
    }
    QStringList Names() const {
        QStringList names;
        for (const Call& call : calls)
            names << QFileInfo(call.program).fileName();
        return names;
    }
};

// A program that leaves a report (and maybe other files) and ends.
inline std::function<orvane::ToolRun(const QStringList&)>
Reporting(const QString& errorFile, const QByteArray& report,
          std::function<void(const QStringList&)> also = {}) {
    return [=](const QStringList& arguments) {
        WriteFile(errorFile, report);
        if (also) also(arguments);
        return orvane::ToolRun{true, false};
    };
}

// A temporary installation root with its folders and an options file.
class Root {
  public:
    Root() {
        for (const char* folder : {"Lw_Tmp", "Lw_editeur", "Lw_exemples", "lw_pascal"})
            QDir(dir_.path()).mkpath(folder);
        WriteFile(Path("Lw_editeur/options.txt"), "16640215\n0\n10\n");
    }
    QString Path(const QString& relative = {}) const { return dir_.path() + "/" + relative; }
    orvane::InstallationRoot Installation() const { return {Path(), true, {}}; }

  private:
    QTemporaryDir dir_;
};

// One Editor main window over a fresh root.
struct Editor {
    Root root;
    FakeDialogs dialogs;
    FakeRunner runner;
    TForm105 form{dialogs, runner, root.Installation()};

    void Type(const QString& text) {
        form.SynEdit1->insert(text);
        QVERIFY(form.IsModified());
    }

    // Writes the file under the root and opens it as the user would; gives
    // its path.
    QString Open(const QString& relative, const QByteArray& contents) {
        const QString path = root.Path(relative);
        WriteFile(path, contents);
        dialogs.fileNames << path;
        form.Ouvrir1Click();
        return path;
    }
};

} // namespace edtest
