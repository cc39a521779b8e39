// The real Qt dialogs, in French, as the program shows them: modal boxes are
// answered by a timer that finds them.
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <functional>

#include "editor_test_support.h"
#include "french_translations.h"
#include "services/qt_dialogs.h"
#include "windows/Unitpascal.h"

namespace {

// Answers the modal windows that appear, one handler per window, in order.
class ModalAnswers {
  public:
    // The caller builds this before the call that opens the window, because that call blocks. The
    // timer still fires inside the modal window's own event loop, which is how a handler gets to
    // run.
    explicit ModalAnswers(QList<std::function<void(QWidget*)>> handlers)
        : handlers_(std::move(handlers)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            // A window stays active over several ticks, so one already handled is skipped;
            // otherwise the next handler would be spent on it.
            if (!modal || modal == last_ || handlers_.isEmpty()) return;
            // Set before the handler runs, since a handler that spins the event loop lets the
            // timer fire again.
            last_ = modal;
            handlers_.takeFirst()(modal);
        });
        timer_.start(20);
    }
    // A handler leaves the list just before it is called, so true means that each one was started,
    // not that its checks passed.
    bool AllAnswered() const { return handlers_.isEmpty(); }

  private:
    QList<std::function<void(QWidget*)>> handlers_;
    QWidget* last_ = nullptr;
    QTimer timer_;
};

// The search covers nested children too. Buttons without text are left out, and the mnemonic mark
// is dropped, so "&Non" is listed as "Non".
QStringList ButtonTexts(QWidget* window) {
    QStringList texts;
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if (!b->text().isEmpty()) texts << b->text().remove('&');
    return texts;
}

} // namespace

class QtDialogsTest : public QObject {
    Q_OBJECT
  private slots:
    // Open a file that does not exist through the real file dialog: Qt's
    // dialog is French and accepts the name, and the Editor's own message
    // follows.
    void missingFileGetsTheEditorsMessage() {
        edtest::Root root;
        orvane::QtDialogs dialogs;
        edtest::FakeRunner runner;
        TForm105 form(dialogs, runner, root.Installation());
        const QString missing = root.Path("Lw_exemples/absent.alg");
        QStringList fileDialogButtons;
        QString message;
        // Two handlers for two windows in turn: the file dialog, then the message box that its
        // acceptance brings up.
        ModalAnswers answers({[&](QWidget* w) {
                                  auto* dialog = qobject_cast<QFileDialog*>(w);
                                  QVERIFY(dialog);
                                  fileDialogButtons = ButtonTexts(dialog);
                                  // This is the object name inside Qt's own file dialog; a native
                                  // dialog has no such child.
                                  dialog->findChild<QLineEdit*>("fileNameEdit")->setText(missing);
                                  // QFileDialog declares accept() protected, so it is invoked by
                                  // name through the meta-object.
                                  QMetaObject::invokeMethod(dialog, "accept");
                              },
                              [&](QWidget* w) {
                                  auto* box = qobject_cast<QMessageBox*>(w);
                                  QVERIFY(box);
                                  message = box->text();
                                  box->accept();
                              }});
        form.Ouvrir1Click();
        QVERIFY(answers.AllAnswered());
        QVERIFY2(fileDialogButtons.contains("Annuler"), qPrintable(fileDialogButtons.join(",")));
        QVERIFY(fileDialogButtons.contains("Ouvrir"));
        QCOMPARE(message, QString("Le Fichier '%1' n'existe pas?").arg(missing));
        // The failed opening must not adopt the missing file's name.
        QCOMPARE(form.CurrentFileName, QString("Sanstitre.Alg"));
    }

    void confirmationsAnswerInFrench() {
        orvane::QtDialogs dialogs;
        QStringList buttons;
        ModalAnswers answers({[&](QWidget* w) {
            buttons = ButtonTexts(w);
            // The raw text still carries its mnemonic here, unlike the list from ButtonTexts.
            for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
                if (b->text() == "&Non") b->click();
        }});
        QCOMPARE(dialogs.Confirm(nullptr, "Enregistrer ?", true), orvane::Dialogs::Answer::No);
        QCOMPARE(buttons, QStringList({"Oui", "Non", "Annuler"}));
    }

    // The read-only algorithm pane of the translated window: Qt's own
    // context menu, in French.
    void readOnlyPaneMenuIsFrench() {
        edtest::Editor e;
        QTextEdit* pane = e.form.Form4->RichEdit1;
        pane->setPlainText("DEBUT FIN");
        // The caller owns the menu Qt creates, hence the unique_ptr.
        std::unique_ptr<QMenu> menu(pane->createStandardContextMenu());
        QStringList texts;
        // An action's text may carry its shortcut after a tab: "&Copier\tCtrl+C" becomes "Copier".
        for (QAction* a : menu->actions())
            if (!a->isSeparator() && a->isVisible())
                texts << a->text().remove('&').section('\t', 0, 0);
        QVERIFY2(texts.contains("Copier") && texts.contains("Tout sélectionner"),
                 qPrintable(texts.join(",")));
        // Catches a partly translated menu; "Copier" itself does not contain "Copy".
        for (const QString& text : texts)
            QVERIFY2(!text.contains("Copy"), qPrintable(text));
    }
};

// Written out instead of QTEST_MAIN so that the translations are installed before any test creates
// a dialog. Without them the run ends with 1 at once, rather than failing on each French text.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (!orvane::installFrenchTranslations(app)) {
        qCritical("Les traductions françaises de Qt sont absentes (qt6-translations-l10n).");
        return 1;
    }
    QtDialogsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "qt_dialogs_test.moc"
