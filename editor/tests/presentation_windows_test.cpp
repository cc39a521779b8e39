// The start window, the environment window and the About box: their texts,
// the way from one to the next, the presentation texts and the help pages.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>

#include "editor_test_support.h"
#include "widgets/panels.h"
#include "widgets/pictures.h"
#include "windows/Unitpascal.h"
#include "windows/startup.h"

using edtest::WriteFile;

namespace {

// All the windows over a fresh root holding both presentation texts.
struct Windows {
    edtest::Root root;
    edtest::FakeDialogs dialogs;
    edtest::FakeRunner runner;
    EditorWindows w{dialogs, runner, root.Installation()};

    Windows() {
        WriteFile(root.Path("Lw_editeur/envw22.txt"), "Pr\xe9sentation\r\nde l'environnement");
        WriteFile(root.Path("Lw_editeur/demo2.txt"), "Cr\xe9\x65r un algorithme \x85");
    }
    QString Pane() const { return w.Form600.RichEdit1->toPlainText(); }
};

const QString kPresentation = "Présentation\nde l'environnement";
const QString kUse = "Créer un algorithme …";

} // namespace

class PresentationWindowsTest : public QObject {
    Q_OBJECT
  private slots:
    void startWindow() {
        Windows s;
        Tform1& f = s.w.Form1;
        QCOMPARE(
            f.windowTitle(),
            QString("O  R  V  A  N  E   II  +      -----       Dernière révision : 19/07/2022"));
        QCOMPARE(f.Panel2->Caption(),
                 QString("Apprendre les structures de données via le langage W  "));
        QCOMPARE(f.Panel3->Caption(),
                 QString("Traduction automatique vers les langages PASCAL et C  "));
        QCOMPARE(f.Panel4->Caption(), QString("O  R  V  A  N  E  -  I  I  +"));
        QCOMPARE(f.Demarrer->text(), QString("&Démarrer"));
        QCOMPARE(f.Demarrer->toolTip(), QString("Démarrer l'application"));
        QCOMPARE(f.BitBtn1->text(), QString("&Quitter"));
        QCOMPARE(f.BitBtn2->text(), QString("&A propos"));
        QVERIFY(f.Memo1->isReadOnly() && f.Memo2->isReadOnly());
        QCOMPARE(f.Memo1->document()->blockCount(), 4);
        const QStringList note = f.Memo2->toPlainText().split('\n');
        QCOMPARE(note.mid(0, 2),
                 (QStringList{"Nous serons très ravis de recevoir toutes les suggestions et "
                              "critiques nous ",
                              "permettront d'améliorer les prochaines versions de ce produit."}));
        // The contact line names the team, and no made-up address.
        QCOMPARE(note.size(), 3);
        QVERIFY(note.last().startsWith("Équipe Orvane II+ pour Linux"));
        QVERIFY(!note.last().contains("@"));
        QCOMPARE(f.Image1->Shows(), PresentationPicture::Kind::Structures);
        QVERIFY(f.windowState() & Qt::WindowMaximized);
    }

    // "&Démarrer", then "&Commencer": each window modal over the one before.
    void startThenEnvironmentThenMainWindow() {
        Windows s;
        s.dialogs.onModal = [&s](QDialog& window) {
            QCOMPARE(&window, &s.w.Form600);
            s.w.Form600.BitBtn3Click();
        };
        s.w.Form1.DemarrerClick();
        QCOMPARE(s.dialogs.modals, QList<QDialog*>{&s.w.Form600});
        QCOMPARE(s.dialogs.windows, QList<QWidget*>{&s.w.Form105});
        s.dialogs.onModal = nullptr;
        s.w.Form1.BitBtn2Click();
        QCOMPARE(s.dialogs.modals.last(), &s.w.Form2);
    }

    void environmentWindow() {
        Windows s;
        Tform600& f = s.w.Form600;
        QCOMPARE(f.windowTitle(),
                 QString("Orvane II + : apprendre les structures de données via le langage W."));
        struct {
            QPushButton* button;
            QString caption, hint;
        } buttons[] = {
            {f.BitBtn4, "&Présentation", "Présentation de Orvane"},
            {f.BitBtn5, "&Utilisation", "Comment utiliser Orvane"},
            {f.Button5, "&Exposé sur le logiciel.", ""},
            {f.BitBtn3, "&Commencer", "Lancer l'éditeur"},
            {f.BitBtn1, "&Aide", "Tout l'aide"},
            {f.BitBtn2, "&Quitter", "Revenir à l'écran précédent"},
        };
        for (const auto& b : buttons) {
            QCOMPARE(b.button->text(), b.caption);
            QCOMPARE(b.button->toolTip(), b.hint);
        }
        QVERIFY(f.RichEdit1->isReadOnly() && f.Memo1->isReadOnly());
        QVERIFY(f.Memo1->toPlainText().contains("algorithme"));
        QCOMPARE(f.Image1->Shows(), PresentationPicture::Kind::Algorithm);
    }

    // The texts are Windows-1252: 0xE9 is é. Activation shows the
    // presentation; "&Utilisation" the instructions; back from the main
    // window, the presentation again.
    void presentationTexts() {
        Windows s;
        Tform600& f = s.w.Form600;
        f.FormActivate();
        QCOMPARE(s.Pane(), kPresentation);
        f.BitBtn5Click();
        QCOMPARE(s.Pane(), kUse);
        s.dialogs.onWindow = [&s](QWidget&) { QCOMPARE(s.Pane(), kUse); };
        f.BitBtn3Click();
        QCOMPARE(s.Pane(), kPresentation);
        f.BitBtn5Click();
        f.BitBtn4Click();
        QCOMPARE(s.Pane(), kPresentation);
        QVERIFY(s.dialogs.messages.isEmpty());
    }

    // The window really reloads when it becomes active again.
    void reloadsOnActivation() {
        Windows s;
        Tform600& f = s.w.Form600;
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QCOMPARE(s.Pane(), kPresentation);
        f.BitBtn5Click();
        QWidget other;
        other.show();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QCOMPARE(s.Pane(), kUse);
        other.hide();
        f.activateWindow();
        QTRY_COMPARE(s.Pane(), kPresentation);
    }

    // A file that cannot be read: the message names it, the pane keeps its
    // text; on activation the same failure is told once, not at every
    // return of the focus.
    void missingText() {
        Windows s;
        Tform600& f = s.w.Form600;
        f.FormActivate();
        QFile::remove(s.root.Path("Lw_editeur/envw22.txt"));
        const QString expected = "error: Impossible de lire le fichier " +
                                 s.root.Path("Lw_editeur/envw22.txt") + " : il n'existe pas.";
        f.FormActivate();
        f.FormActivate();
        QCOMPARE(s.dialogs.messages, QStringList{expected});
        QCOMPARE(s.Pane(), kPresentation);
        f.BitBtn4Click();
        QCOMPARE(s.dialogs.messages, (QStringList{expected, expected}));
        f.BitBtn5Click();
        QCOMPARE(s.Pane(), kUse);
    }

    // "&Quitter" of the start window ends the program (its event loop
    // returns); that of the environment window only goes back to it.
    void bothQuitButtons() {
        Windows s;
        s.w.Form1.show();
        s.w.Form600.show();
        bool startShownAfterEnvironmentQuit = false;
        QTimer::singleShot(0, &s.w.Form600, [&s] { s.w.Form600.BitBtn2Click(); });
        QTimer::singleShot(100, &s.w.Form1, [&] {
            startShownAfterEnvironmentQuit = s.w.Form1.isVisible() && !s.w.Form600.isVisible();
            s.w.Form1.BitBtn1Click();
        });
        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
        guard.start(10000);
        QCOMPARE(QCoreApplication::exec(), 0);
        guard.stop();
        QVERIFY(startShownAfterEnvironmentQuit);
        QVERIFY(!s.w.Form1.isVisible());
    }

    void aboutBox() {
        Windows s;
        TForm2& about = s.w.Form2;
        QCOMPARE(about.windowTitle(), QString("A Propos"));
        const QStringList lines = about.Memo1->toPlainText().split('\n');
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines[0], QString("Orvane II +"));
        QCOMPARE(lines[1], QString());
        QCOMPARE(lines[3], QString());
        QVERIFY(!about.Memo1->isEnabled());
        QCOMPARE(about.Memo1->document()->firstBlock().blockFormat().alignment(), Qt::AlignCenter);
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QTest::keyClick(&about, Qt::Key_Escape);
        QVERIFY(!about.isVisible());
    }

    // Every help page that the Editor's windows open is in the built tree,
    // under the name the window asks for (whatever its letter case there).
    void helpPagesExist() {
        edtest::FakeDialogs dialogs;
        edtest::FakeRunner runner;
        EditorWindows w(dialogs, runner, orvane::InstallationRoot{LW_BUILT_TREE "/", true, {}});
        w.Form600.Button5Click();
        w.Form600.BitBtn1Click();
        w.Form105.aideClick();
        w.Form105.SpeedButton16Click();
        w.Form105.SpeedButton10Click();
        for (bool pascal : {true, false}) {
            w.Form105.Form4->Prepare(pascal);
            w.Form105.Form4->SpeedButton7Click();
        }
        QCOMPARE(dialogs.urls.size(), 7);
        for (const QUrl& url : dialogs.urls) {
            QVERIFY2(url.isLocalFile(), qPrintable(url.toString()));
            QVERIFY2(QFileInfo(url.toLocalFile()).isFile(), qPrintable(url.toString()));
        }
        QVERIFY(dialogs.urls[0].path().endsWith("Lw_expose/Orvane/index.htm"));
        QVERIFY(dialogs.urls[1].path().endsWith("Lw_expose/Doc_generale/index.htm"));
    }
};

QTEST_MAIN(PresentationWindowsTest)
#include "presentation_windows_test.moc"
