// The look and tool option dialogs, offscreen, opened from the main window:
// what each changes, Enter and Escape, the refused colour, the dialogs that
// remember or reset, and the options file at start and close.
#include <Qsci/qsciscintilla.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

#include "editor_test_support.h"
#include "model/colour_names.h"
#include "widgets/wlexer.h"
#include "windows/Options_indent.h"
#include "windows/Options_simul.h"
#include "windows/Taille_car.h"
#include "windows/Unit47.h"
#include "windows/Unit48.h"

using edtest::Editor;
using edtest::ReadFile;
using edtest::WriteFile;

namespace {

// Opens a dialog from the main window and plays the student's part in it.
template <class Dialog>
void Open(Editor& e, QAbstractButton* opener, std::function<void(Dialog&)> play) {
    // A QVERIFY that fails inside the handler leaves only the handler, so this flag tells the code
    // after the click whether the dialog appeared and was played through to the end.
    bool played = false;
    e.dialogs.onModal = [&](QDialog& dialog) {
        // Checks that the button opened the expected dialog. With a base class as the template
        // argument, several dialogs can share one play function.
        auto* d = dynamic_cast<Dialog*>(&dialog);
        QVERIFY(d);
        // The checks on visibility and keyboard focus need a window that is really shown, so play
        // waits until it is exposed.
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d));
        play(*d);
        played = true;
    };
    opener->click();
    QVERIFY(played);
}

// Finds the button by its object name, the panel's name followed by "_button". The result is null
// when the dialog has no such child.
QPushButton* BoundButton(QWidget* dialog, const char* panel) {
    return dialog->findChild<QPushButton*>(QString(panel) + "_button");
}

} // namespace

class OptionDialogsTest : public QObject {
    Q_OBJECT
  private slots:
    void backgroundRefusesUnknownNamesAndKeepsTheSystemColour() {
        Editor e;
        Open<TForm3001>(e, e.form.SpeedButton8, [&](TForm3001& d) {
            QCOMPARE(d.couleurfond->currentText(), QString("Blanc"));
            QCOMPARE(QApplication::focusWidget(), d.couleurfond);
            QCOMPARE(d.couleurfond->lineEdit()->selectedText(), QString("Blanc"));
            // A name in the wrong letter case: refused, "Blanc" back, still open.
            d.couleurfond->setEditText("blanc");
            QTest::keyClick(d.couleurfond, Qt::Key_Return);
            // The name is compared letter for letter, so "blanc" does not pass for "Blanc".
            QCOMPARE(e.dialogs.messages, QStringList{"retry: Couleur non permise"});
            QCOMPARE(d.couleurfond->currentText(), QString("Blanc"));
            QVERIFY(d.isVisible());
            // An editable combo box by default adds typed text to its list on Return. The
            // unchanged count shows that the refused name was not added.
            QCOMPARE(d.couleurfond->count(), 11);
            d.couleurfond->setEditText("Gris clair");
            d.Button1->click();
            QVERIFY(!d.isVisible());
        });
        // The option holds the code of the system colour, not the colour it has at the moment; the
        // lexer gets the actual colour from the palette.
        QCOMPARE(e.form.Options.background, orvane::kSystemMenuColour);
        // The background leaves the document unmodified, whereas the pen and the font size mark
        // it.
        QVERIFY(!e.form.IsModified());
        QCOMPARE(e.form.Lexer->paper(0), QApplication::palette("QMenu").color(QPalette::Window));
        // Written as a signed number at close, and read back as the same code.
        QVERIFY(e.form.FormClose());
        // The code 0x80000004 read as a signed 32-bit number is 2147483652 - 4294967296 =
        // -2147483644. The other two lines are the unchanged pen and font size.
        QCOMPARE(ReadFile(e.root.Path("Lw_editeur/options.txt")),
                 QByteArray("-2147483644\n0\n10\n"));
        edtest::FakeDialogs dialogs;
        edtest::FakeRunner runner;
        // A second editor on the same installation reads the file just written, and must do so
        // without a message.
        TForm105 again(dialogs, runner, e.root.Installation());
        QCOMPARE(again.Options.background, orvane::kSystemMenuColour);
        QVERIFY(dialogs.messages.isEmpty());
    }

    void penAndFontSizeApplyAtOnceAndMarkTheDocument() {
        Editor e;
        Open<TForm3002>(e, e.form.SpeedButton7, [](TForm3002& d) {
            QCOMPARE(d.couleurcrayon->currentText(), QString("Noir"));
            QVERIFY(!d.couleurcrayon->isEditable());
            d.couleurcrayon->setCurrentText("Rouge");
            QTest::keyClick(d.couleurcrayon, Qt::Key_Enter);
            QVERIFY(!d.isVisible());
        });
        // Colour codes keep red in the lowest byte, so 0x0000FF is QColor(255, 0, 0) and not blue.
        QCOMPARE(e.form.Options.pen, 0x0000FF);
        QCOMPARE(e.form.Lexer->color(0), QColor(255, 0, 0));
        QVERIFY(e.form.IsModified());
        QCOMPARE(e.form.StatusPanel(1), QString("Modifié"));
        // Saving clears the mark, as for typed text.
        e.dialogs.fileNames << e.root.Path("a.alg");
        e.form.Enregistrer1Click();
        QVERIFY(!e.form.IsModified());

        Open<TForm8>(e, e.form.SpeedButton9, [](TForm8& d) {
            // The dialog starts from its own value, 8, although the size in force is 10. Panel1's
            // button then sets 20 and gives the focus back to the number.
            QCOMPARE(d.SpinEdit1->value(), 8);
            BoundButton(&d, "Panel1")->click();
            QCOMPARE(d.SpinEdit1->value(), 20);
            QCOMPARE(QApplication::focusWidget(), d.SpinEdit1);
            d.Button1->click();
        });
        QCOMPARE(e.form.Options.fontSize, 20);
        QCOMPARE(e.form.Lexer->font(0).pointSize(), 20);
        QVERIFY(e.form.IsModified());
        // The dialog shows what it showed last.
        Open<TForm8>(e, e.form.SpeedButton9, [](TForm8& d) {
            QCOMPARE(d.SpinEdit1->value(), 20);
            BoundButton(&d, "Panel2")->click();
            QCOMPARE(d.SpinEdit1->value(), 8);
            d.Button2->click();
        });
        // The dialog was left showing 8, but cancelling keeps the size in force at 20.
        QCOMPARE(e.form.Options.fontSize, 20);
    }

    void escapeAndCancelChangeNothing_data() {
        QTest::addColumn<int>("dialog");
        QTest::addColumn<bool>("escape");
        // The number is an index into the openers array of the test below, so both must cover the
        // same five dialogs in the same order.
        for (int dialog = 0; dialog < 5; ++dialog) {
            QTest::addRow("dialog %d, Escape", dialog) << dialog << true;
            QTest::addRow("dialog %d, Annuler", dialog) << dialog << false;
        }
    }
    void escapeAndCancelChangeNothing() {
        QFETCH(int, dialog);
        QFETCH(bool, escape);
        Editor e;
        const orvane::EditorOptions look = e.form.Options;
        const orvane::ToolOptions tools = e.form.Tools;
        QAbstractButton* openers[] = {e.form.SpeedButton8, e.form.SpeedButton7, e.form.SpeedButton9,
                                      e.form.BitBtn5, e.form.BitBtn6};
        Open<OptionDialog>(e, openers[dialog], [&](OptionDialog& d) {
            // Change the control, then give up.
            QWidget* control = nullptr;
            if (auto* combo = d.findChild<QComboBox*>()) {
                combo->setCurrentIndex(2);
                control = combo;
            } else if (auto* box = d.findChild<QCheckBox*>()) {
                box->click();
                control = box;
            }
            // This comes after the check box on purpose: the simulation dialog shows its number
            // only once the box is unchecked. A hidden number is left alone.
            if (auto* spin = d.findChild<QSpinBox*>(); spin && spin->isVisible()) {
                spin->setValue(spin->maximum());
                control = spin;
            }
            // Guards against a dialog where nothing was changed, for which the comparison
            // afterwards would prove nothing.
            QVERIFY(control);
            if (escape)
                QTest::keyClick(control, Qt::Key_Escape);
            else
                d.Button2->click();
            QVERIFY(!d.isVisible());
        });
        QCOMPARE(e.form.Options, look);
        QCOMPARE(e.form.Tools, tools);
        QVERIFY(!e.form.IsModified());
        QVERIFY(e.dialogs.messages.isEmpty());
    }

    void indentationOptionsReachTheIndenter() {
        Editor e;
        e.form.SetText("DEBUT\nFIN");
        e.runner.programs["indenter"] =
            edtest::Reporting(e.root.Path("Lw_Tmp/f_erreur.txt"), "1 0\nPas d'erreur");
        auto indentArguments = [&e] {
            // Indenting asks a question first, so each call needs its own Yes. The first argument
            // is cut off, which leaves the step and the OUI or NON of the check box.
            e.dialogs.answers << orvane::Dialogs::Answer::Yes;
            e.form.b3Click();
            return e.runner.calls.last().arguments.mid(1);
        };
        // Until the dialog is confirmed, the indenter gets 4 although it shows 6.
        Open<TForm5>(e, e.form.BitBtn5, [](TForm5& d) {
            QVERIFY(d.CheckBox1->isChecked());
            QCOMPARE(d.SpinEdit1->value(), 6);
            d.Button2->click();
        });
        QCOMPARE(indentArguments(), QStringList({"4", "OUI"}));
        Open<TForm5>(e, e.form.BitBtn5, [](TForm5& d) {
            d.CheckBox1->click();
            BoundButton(&d, "Panel2")->click();
            QCOMPARE(d.SpinEdit1->value(), 1);
            d.SpinEdit1->setValue(9);
            // Return in the number field confirms the dialog with the value just set, so 9
            // replaces the 1 from Panel2's button.
            QTest::keyClick(d.SpinEdit1, Qt::Key_Return);
            QVERIFY(!d.isVisible());
        });
        QCOMPARE(indentArguments(), QStringList({"9", "NON"}));
        // It shows what it showed last, whatever the options in force.
        e.form.Tools.AerationStep = 3;
        Open<TForm5>(e, e.form.BitBtn5, [](TForm5& d) {
            QVERIFY(!d.CheckBox1->isChecked());
            QCOMPARE(d.SpinEdit1->value(), 9);
            BoundButton(&d, "Panel1")->click();
            QCOMPARE(d.SpinEdit1->value(), 12);
            // Return on the check box confirms too and does not toggle it, as the NON below shows.
            QTest::keyClick(d.CheckBox1, Qt::Key_Return);
        });
        QCOMPARE(indentArguments(), QStringList({"12", "NON"}));
    }

    void simulationOptionsResetAtEachOpening() {
        Editor e;
        e.form.SetText("DEBUT\nFIN");
        e.runner.programs["executer"] =
            edtest::Reporting(e.root.Path("Lw_Tmp/f_erreur.txt"), "1 0\nPas d'erreur");
        auto simulateArguments = [&e] {
            e.form.b2Click();
            return e.runner.calls.last().arguments.mid(1);
        };
        Open<TForm3>(e, e.form.BitBtn6, [](TForm3& d) {
            QVERIFY(d.CheckBox1->isChecked());
            // With the box checked the number has no use, so the field, its label and both panels
            // are hidden until it is unchecked.
            QVERIFY(!d.SpinEdit1->isVisible() && !d.Label1->isVisible());
            QVERIFY(!d.Panel1->isVisible() && !d.Panel2->isVisible());
            d.CheckBox1->click();
            QVERIFY(d.SpinEdit1->isVisible() && d.Label1->isVisible() && d.Panel1->isVisible());
            BoundButton(&d, "Panel1")->click();
            QCOMPARE(d.SpinEdit1->value(), 5);
            d.SpinEdit1->setValue(3);
            d.Button1->click();
        });
        // Confirming with the box unchecked stores the number, and the simulator gets it as a
        // third argument after "F".
        QCOMPARE(e.form.Tools.LoopLimit, 3);
        QCOMPARE(simulateArguments(), QStringList({"V", "F", "3"}));
        // Checked again at the next opening: OK goes back to real lengths.
        Open<TForm3>(e, e.form.BitBtn6, [](TForm3& d) {
            QVERIFY(d.CheckBox1->isChecked());
            QVERIFY(!d.SpinEdit1->isVisible());
            d.Button1->click();
        });
        // Unlike the indentation dialog, this one forgets its last state. Confirming it untouched
        // sets the limit to 0, and the third argument disappears.
        QCOMPARE(e.form.Tools.LoopLimit, 0);
        QCOMPARE(simulateArguments(), QStringList({"V", "V"}));
    }

    void aMissingOrDamagedOptionsFileStartsTheUsualLook_data() {
        QTest::addColumn<QByteArray>("file"); // null: no file
        QTest::addColumn<QString>("named");
        // A null array stands for no file at all, which an empty one would not: the test tells
        // them apart with isNull.
        QTest::newRow("missing") << QByteArray() << "options.txt";
        QTest::newRow("word") << QByteArray("bleu\n0\n10\n") << "options.txt, ligne 1";
        QTest::newRow("short") << QByteArray("16777215\n0\n") << "options.txt, ligne 3";
    }
    void aMissingOrDamagedOptionsFileStartsTheUsualLook() {
        QFETCH(QByteArray, file);
        QFETCH(QString, named);
        edtest::Root root;
        const QString path = root.Path("Lw_editeur/options.txt");
        // The test installation may already hold an options file, so it is removed first to make
        // the "missing" row true.
        QFile::remove(path);
        if (!file.isNull()) WriteFile(path, file);
        edtest::FakeDialogs dialogs;
        edtest::FakeRunner runner;
        TForm105 form(dialogs, runner, root.Installation());
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY2(dialogs.messages[0].startsWith("error: Fichier d'options ") &&
                     dialogs.messages[0].contains(named),
                 qPrintable(dialogs.messages[0]));
        // The usual look replaces all the options at once, even when some lines of the file could
        // be read.
        QCOMPARE(form.Options, orvane::EditorOptions());
        QVERIFY(form.FormClose());
        // Closing writes a complete file over the missing or damaged one.
        QCOMPARE(ReadFile(path), orvane::OptionsFile::Text(orvane::EditorOptions()));
    }

    void theUsualLookIsTheInstalledOne() {
        // Compares byte for byte, so the file in the source tree and the built-in defaults have to
        // be changed together.
        QCOMPARE(ReadFile(QString(LW_SOURCE_DIR) + "/tree/Lw_editeur/options.txt"),
                 orvane::OptionsFile::Text(orvane::EditorOptions()));
    }
};

// These tests create widgets and need a full QApplication, so the variant without a GUI would not
// do here.
QTEST_MAIN(OptionDialogsTest)
#include "option_dialogs_test.moc"
