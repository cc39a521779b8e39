// The Installer's window, offscreen, with scripted dialogs: its texts, the
// refusals, a complete installation and one that reports errors.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QQueue>
#include <QTest>

#include "installer_window.h"
#include "installer_fixture.h"

namespace fs = std::filesystem;
using namespace installer::test;

namespace {

// Answers the folder dialog from a script; records every error box together
// with the status bar's text at that moment.
class FakeDialogs : public installer::InstallerDialogs {
public:
    // Each folder dialog takes the entry at the front; once the queue is empty, the dialog counts
    // as cancelled.
    QQueue<QString> folders; // "" = cancelled
    QStringList errors;
    QStringList statusAtError;
    // Called from inside error(), so it reads the window as it is while the box shows; if unset,
    // an empty string keeps statusAtError as long as errors.
    std::function<QString()> status;

    void error(QWidget*, const QString& text) override {
        errors << text;
        statusAtError << (status ? status() : QString());
    }
    QString folderName(QWidget*, const QString&, const QString&) override {
        return folders.isEmpty() ? QString() : folders.dequeue();
    }
};

QString str(const fs::path& path) { return QString::fromStdString(path.string()); }

} // namespace

// Each test builds its own Setup as a local, so dialog answers and window state do not pass from
// one test to the next.
class InstallerWindowTest : public QObject {
    Q_OBJECT

    struct Setup {
        // Members are built in this order, and later ones use earlier ones: the source tree is
        // made below box before window receives medium, and dialogs outlives window, which is
        // destroyed first.
        Sandbox box;
        fs::path medium = box.root() / "medium";
        fs::path source = makeSourceTree(medium);
        // The pointer from c_str() belongs to a temporary path and is valid only until this
        // initialiser ends.
        installer::MenuEntryPlace menu = installer::menuEntryPlace((box.root() / "data").c_str(), nullptr);
        FakeDialogs dialogs;
        installer::InstallerWindow window{dialogs, medium, menu};
        Setup() {
            // The lambda captures this, so a Setup must stay where it was built.
            dialogs.status = [this] { return window.statusPanel->text(); };
            // Without this, the final isVisible() check after "Fermer" would hold even if the
            // button did nothing.
            window.show();
        }
    };

private slots:
    void showsItsTextsAndHints() {
        Setup s;
        QCOMPARE(s.window.windowTitle(), QString("Programme d'installation de Orvane 2 +"));
        // Compared line by line, so a mismatch is reported at its index; the empty strings are the
        // blank lines between paragraphs, and the double space before Lw_Editeur is expected.
        QCOMPARE(s.window.instructionsText->toPlainText().split('\n'),
                 QStringList({"Pour installer Orvane2_plus", "- Sélectionner un répertoire d'installation",
                              "- Lancer Installer", "", "Pour exécuter le programme",
                              "- Aller au Répertoire d'installation", "- Aller au répertoire  Lw_Editeur",
                              "- Lancer Orvane2_plus", "", "Vous pouvez créer un raccourci sur le bureau"}));
        QVERIFY(!s.window.instructionsText->isEnabled());
        QVERIFY(s.window.instructionsText->isReadOnly());
        const struct {
            QAbstractButton* button;
            const char* caption;
            const char* hint;
        } buttons[] = {
            {s.window.chooseFolderButton, "Répertoire d'installation", "Sélectionner le répertoire d'installation"},
            {s.window.installButton, "Installer", "Installer le logiciel"},
            {s.window.cancelButton, "Annuler", "Annuler l'installation"},
        };
        for (const auto& b : buttons) {
            QCOMPARE(b.button->text(), QString(b.caption));
            QCOMPARE(b.button->toolTip(), QString(b.hint));
            QVERIFY(b.button->isEnabled());
        }
        QCOMPARE(s.window.noBlankNote->text(), QString("(Ne contenant pas d'espace)"));
        // Typing is ruled out, so the tests set the folder through the scripted dialog.
        QVERIFY(s.window.chosenFolderEdit->isReadOnly());
        QVERIFY(s.window.chosenFolderEdit->text().isEmpty());
        QVERIFY(s.window.menuEntryBox->isChecked());
        QCOMPARE(s.window.menuEntryBox->text(), QString("Créer un raccourci dans le menu des applications"));
    }

    void refusesAMissingOrForbiddenFolder() {
        Setup s;
        // Nothing has been chosen yet, and the exact list comparison also proves that a single box
        // appeared.
        QTest::mouseClick(s.window.installButton, Qt::LeftButton);
        QCOMPARE(s.dialogs.errors, QStringList{"Introduire le répertoire d'installation"});

        // A cancelled folder dialog changes nothing.
        QTest::mouseClick(s.window.chooseFolderButton, Qt::LeftButton);
        // The queue is still empty here, so folderName() returned a null QString.
        QVERIFY(s.window.chosenFolderEdit->text().isEmpty());

        // The source tree itself, the medium that holds it and a folder inside the source must all
        // be refused with the same message.
        for (const fs::path& forbidden : {s.source, s.medium, s.source / "Lw_Tmp"}) {
            // Without clearing, the first round would still hold the "Introduire" message and the
            // exact comparison would fail.
            s.dialogs.errors.clear();
            s.dialogs.folders.enqueue(str(forbidden));
            QTest::mouseClick(s.window.chooseFolderButton, Qt::LeftButton);
            QTest::mouseClick(s.window.installButton, Qt::LeftButton);
            QCOMPARE(s.dialogs.errors, QStringList{"Choisir un autre répertoire d'installation"});
        }
        // A refusal leaves the window ready for another choice: the button has not become "Fermer"
        // and installing is still possible.
        QCOMPARE(s.window.cancelButton->text(), QString("Annuler"));
        QVERIFY(s.window.installButton->isEnabled());
        // A completed installation writes Chemin.txt into its destination, so its absence here
        // shows that the refused source was not installed onto itself.
        QVERIFY(!fs::exists(s.source / "Lw_editeur" / "Chemin.txt"));
    }

    void installsIntoTheFolderWithoutBlanksAndCreatesTheMenuEntry() {
        Setup s;
        // The blank goes from the destination only: "mon dossier" stays in the edit as chosen,
        // while the files go to "mondossier".
        const QString chosen = str(s.box.root() / "mon dossier");
        const fs::path destination = s.box.root() / "mondossier";
        s.dialogs.folders.enqueue(chosen);
        QTest::mouseClick(s.window.chooseFolderButton, Qt::LeftButton);
        QCOMPARE(s.window.chosenFolderEdit->text(), chosen);
        QCOMPARE(s.window.destination, destination);
        QCOMPARE(s.window.destinationLabel->text(), "Installation dans : " + str(destination));

        // The results are checked right after the click, with no waiting, so the installation has
        // to be finished when mouseClick() returns.
        QTest::mouseClick(s.window.installButton, Qt::LeftButton);

        QVERIFY2(s.dialogs.errors.isEmpty(), qPrintable(s.dialogs.errors.join('\n')));
        QCOMPARE(readFile(destination / "Lw_editeur" / "Chemin.txt"), destination.string() + "\n");
        QCOMPARE(readFile(destination / "Lw_expose" / "W" / "Index.htm"), std::string("<html>aide</html>\n"));
        QCOMPARE(s.window.statusPanel->text(), QString("Installation terminée"));
        QCOMPARE(s.window.statusPanel->palette().color(QPalette::Window), QColor(0x6A, 0xF5, 0x47));
        QCOMPARE(s.window.statusPanel->palette().color(QPalette::WindowText), QColor(Qt::white));
        QVERIFY(s.window.statusPanel->font().bold());
        QCOMPARE(s.window.cancelButton->text(), QString("Fermer"));
        QVERIFY(s.window.cancelButton->isEnabled());
        QVERIFY(!s.window.installButton->isEnabled());
        QVERIFY(!s.window.copyErrors);
        // The box was left ticked, as it is by default. The line end in the searched text makes
        // the whole path match, so a longer folder name starting with Lw_editeur would not pass.
        QVERIFY(readFile(s.menu.desktopFile).find("Path=" + (destination / "Lw_editeur").string() + "\n") !=
                std::string::npos);

        // The same button that was "Annuler" now closes the window.
        QTest::mouseClick(s.window.cancelButton, Qt::LeftButton);
        QVERIFY(!s.window.isVisible());
    }

    void reportsEachFailedFileWhileCopyingAndEndsOnRed() {
        Setup s;
        const fs::path destination = s.box.root() / "installation";
        // A folder that is not empty stands where the file Somme.Alg should go, so that copy
        // fails; the next line blocks lw_vers_pascal the same way.
        fs::create_directories(destination / "Lw_exemples" / "Somme.Alg" / "occupe");
        fs::create_directories(destination / "lw_pascal" / "lw_vers_pascal" / "occupe");
        // Ticked explicitly, so that the missing desktop file at the end comes from the errors and
        // not from the box.
        s.window.menuEntryBox->setChecked(true);
        s.dialogs.folders.enqueue(str(destination));
        QTest::mouseClick(s.window.chooseFolderButton, Qt::LeftButton);

        QTest::mouseClick(s.window.installButton, Qt::LeftButton);

        // One box for each blocked file; a failure here leaves the test before the loop indexes
        // the lists.
        QCOMPARE(s.dialogs.errors.size(), 2);
        // Messages name the source files, in the order in which they are met: Lw_exemples, then
        // lw_pascal.
        const fs::path failed[] = {s.source / "Lw_exemples" / "Somme.Alg", s.source / "lw_pascal" / "lw_vers_pascal"};
        for (int i = 0; i < 2; ++i) {
            // Only the first line of the message is compared; the text after it is left open.
            QCOMPARE(s.dialogs.errors[i].section('\n', 0, 0), "Fichier " + str(failed[i]));
            // The status bar names the folder being copied when the box shows.
            QCOMPARE(s.dialogs.statusAtError[i], "Copie en cours ... //" + str(failed[i].parent_path()));
        }
        QVERIFY(s.window.copyErrors);
        QCOMPARE(s.window.statusPanel->text(), QString("Installation terminée mais il y a des erreurs"));
        QCOMPARE(s.window.statusPanel->palette().color(QPalette::Window), QColor(0xF9, 0x00, 0x00));
        QCOMPARE(s.window.cancelButton->text(), QString("Fermer"));
        QVERIFY(!s.window.installButton->isEnabled());
        // Copy errors do not stop the installation: Chemin.txt is still written, but the menu
        // entry is left out.
        QCOMPARE(readFile(destination / "Lw_editeur" / "Chemin.txt"), destination.string() + "\n");
        QVERIFY(!fs::exists(s.menu.desktopFile));
    }

    void aFolderThatCannotBeCreatedIsNamedAndTheStatusTurnsRed() {
        Setup s;
        const fs::path destination = s.box.root() / "installation";
        // A plain file takes the name of a folder the installation needs.
        writeFile(destination / "Lw_expose", "un fichier");
        s.dialogs.folders.enqueue(str(destination));
        QTest::mouseClick(s.window.chooseFolderButton, Qt::LeftButton);

        QTest::mouseClick(s.window.installButton, Qt::LeftButton);

        // Unlike a failed copy, this ends the installation, with one message that names the
        // destination side.
        QCOMPARE(s.dialogs.errors, QStringList{"Impossible de créer le dossier " + str(destination / "Lw_expose") +
                                                " : un fichier porte déjà ce nom"});
        QCOMPARE(s.window.statusPanel->text(), QString("Installation interrompue"));
        QCOMPARE(s.window.statusPanel->palette().color(QPalette::Window), QColor(0xF9, 0x00, 0x00));
        QCOMPARE(s.window.cancelButton->text(), QString("Fermer"));
        // What was copied before the stop stays in place.
        QVERIFY(fs::exists(destination / "Lw_editeur" / "options.txt"));
    }
};

// Supplies main() with the application object that widgets need before they can be built.
QTEST_MAIN(InstallerWindowTest)
#include "window_test.moc"
