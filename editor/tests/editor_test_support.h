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

#include "fake_runner.h"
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
    QString pdfPath;          // print to this PDF; "" = print dialog cancelled
    QList<QUrl> urls;         // pages handed to the browser
    bool browserOpens = true; // false: no browser could show them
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
    bool OpenUrl(const QUrl& url) override {
        urls << url;
        return browserOpens;
    }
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

// A temporary installation root with its folders and an options file.
class Root {
  public:
    explicit Root(const QByteArray& options = "16640215\n0\n10\n") {
        for (const char* folder : {"Lw_Tmp", "Lw_editeur", "Lw_exemples", "lw_pascal"})
            QDir(dir_.path()).mkpath(folder);
        WriteFile(Path("Lw_editeur/options.txt"), options);
    }
    QString Path(const QString& relative = {}) const { return dir_.path() + "/" + relative; }
    orvane::InstallationRoot Installation() const { return {Path(), true, {}}; }

  private:
    QTemporaryDir dir_;
};

// One Editor main window over a fresh root.
struct Editor {
    // The options file the window reads at its creation.
    explicit Editor(const QByteArray& options = "16640215\n0\n10\n") : root(options) {}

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
