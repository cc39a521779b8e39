// The data and results window, offscreen: opening after an execute or a
// simulate run, the switch and the enabled states, the prints and their
// headings, and the files it cannot read.
#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QToolButton>

#include "editor_test_support.h"
#include "widgets/editor_control.h"
#include "windows/Result.h"

using edtest::Editor;
using edtest::Reporting;
using edtest::WriteFile;

namespace {

const QByteArray kData = "3\n4\n";
const QByteArray kResults = "Somme : 7\n";
const QByteArray kTrace =
    "  2  LIRE 3\n  3  LIRE 4\n  4  ECRIRE Somme : 7\n  5  Fin de l'algorithme\n";

// An execute (simulate = false) or simulate run that leaves the exchange files.
void Run(Editor& e, bool simulate) {
    e.form.SetText("SOIENT A, B DES ENTIERS;\nDEBUT\n  LIRE(A, B);\n  ECRIRE(A + B)\nFIN");
    e.runner.programs["executer"] = Reporting(
        e.root.Path("Lw_Tmp/f_erreur.txt"), "1 0\nPas d'erreur", [&e](const QStringList& args) {
            WriteFile(e.root.Path("Lw_Tmp/donnees.orw"), kData);
            WriteFile(e.root.Path("Lw_Tmp/resultats.orw"), kResults);
            if (args.value(1) == "V") WriteFile(e.root.Path("Lw_Tmp/simulation.orw"), kTrace);
        });
    simulate ? e.form.b2Click() : e.form.b4Click();
}

// What the switch and the print controls offer, buttons and context-menu
// entries alike.
struct Offer {
    bool switchButton, switchEntry, resultsButton, resultsEntry, traceButton, traceEntry;
    bool operator==(const Offer&) const = default;
    static Offer Of(bool switching, bool results, bool trace) {
        return {switching, switching, results, results, trace, trace};
    }
};

Offer Offered(const TForm7& w) {
    return {w.SpeedButton1->isEnabled(), w.Basculer1->isEnabled(),
            w.SpeedButton3->isEnabled(), w.ImprimerResultats1->isEnabled(),
            w.SpeedButton4->isEnabled(), w.ImprimerSimulation1->isEnabled()};
}

void ShowActive(QDialog& window) {
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

QString PdfText(const QString& pdf) {
    const QString tool = QStandardPaths::findExecutable("pdftotext");
    if (tool.isEmpty()) {
        QTest::qFail("pdftotext est introuvable (poppler-utils)", __FILE__, __LINE__);
        return {};
    }
    QProcess process;
    process.start(tool, {"-layout", pdf, "-"});
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

class DataWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void afterAnExecuteRunOnlyTheResults() {
        Editor e;
        Run(e, false);
        QVERIFY(e.form.BitBtn_don_res->isEnabled());
        QVERIFY(!e.form.BitBtn_don_sim->isEnabled());
        e.dialogs.onModal = [](QDialog& dialog) {
            auto& w = static_cast<TForm7&>(dialog);
            ShowActive(w);
            QCOMPARE(w.windowTitle(), QString("Données / Résultats"));
            QCOMPARE(EditorLines(w.SynEdit1), QStringList({"3", "4"}));
            QCOMPARE(w.Memo1->toPlainText(), QString("Somme : 7"));
            QCOMPARE(w.ResultsMode, 1);
            QCOMPARE(Offered(w), (Offer::Of(false, true, false)));
            // The switch does nothing by its shortcut either.
            QTest::keyClick(&w, Qt::Key_B, Qt::ControlModifier);
            QCOMPARE(w.ResultsMode, 1);
            w.SpeedButton5->click();
            QVERIFY(!w.isVisible());
        };
        e.form.BitBtn_don_res->click();
        QCOMPARE(e.dialogs.modals.size(), 1);
    }

    void afterASimulateRunTheSwitchGoesBothWays() {
        Editor e;
        Run(e, true);
        e.dialogs.onModal = [&e](QDialog& dialog) {
            auto& w = static_cast<TForm7&>(dialog);
            ShowActive(w);
            // The trace raw, line numbers included.
            QCOMPARE(w.Memo1->toPlainText() + "\n", QString(kTrace));
            QCOMPARE(w.ResultsMode, 2);
            QCOMPARE(Offered(w), (Offer::Of(true, false, true)));
            w.SpeedButton1->click();
            QCOMPARE(w.Memo1->toPlainText(), QString("Somme : 7"));
            QCOMPARE(w.ResultsMode, 1);
            QCOMPARE(Offered(w), (Offer::Of(true, true, false)));
            // By the context menu's shortcut, back to the trace, reading the
            // files again.
            WriteFile(e.root.Path("Lw_Tmp/donnees.orw"), "5\n");
            QTest::keyClick(&w, Qt::Key_B, Qt::ControlModifier);
            QCOMPARE(w.ResultsMode, 2);
            QCOMPARE(EditorLines(w.SynEdit1), QStringList({"5"}));
            QCOMPARE(Offered(w), (Offer::Of(true, false, true)));
            w.close();
        };
        e.form.BitBtn_don_simClick();
        // The mode stays as the window left it until the next opening.
        QCOMPARE(e.form.Form7->ResultsMode, 2);
        e.dialogs.onModal = [](QDialog& dialog) {
            auto& w = static_cast<TForm7&>(dialog);
            QCOMPARE(w.ResultsMode, 1);
            QCOMPARE(w.Memo1->toPlainText(), QString("Somme : 7"));
            // The prints as the switch left them.
            QCOMPARE(Offered(w), (Offer::Of(true, false, true)));
        };
        e.form.BitBtn_don_resClick();
        QCOMPARE(e.dialogs.modals.size(), 2);
        // A new execute run offers the results again.
        Run(e, false);
        e.dialogs.onModal = [](QDialog& dialog) {
            QCOMPARE(Offered(static_cast<TForm7&>(dialog)), (Offer::Of(false, true, false)));
        };
        e.form.BitBtn_don_resClick();
        QCOMPARE(e.dialogs.modals.size(), 3);
    }

    void printsCarryTheirHeadings() {
        Editor e;
        Run(e, true);
        e.dialogs.onModal = [&e](QDialog& dialog) {
            auto& w = static_cast<TForm7&>(dialog);
            const struct {
                QAction* entry;
                const char* heading;
                QStringList lines;
            } prints[] = {
                {w.ImprimerSimulation1,
                 "*** Simulation ***",
                 {"2  LIRE 3", "3  LIRE 4", "4  ECRIRE Somme : 7", "5  Fin de l'algorithme"}},
                {w.ImprimerDonnees1, "*** Données ***", {"3", "4"}},
            };
            for (const auto& print : prints) {
                e.dialogs.pdfPath = e.root.Path(QString("%1.pdf").arg(print.heading[4]));
                print.entry->trigger();
                const QStringList printed = PdfText(e.dialogs.pdfPath).split('\n');
                const QStringList lines = printed.filter(QRegularExpression("\\S"));
                QVERIFY2(lines.size() == print.lines.size() + 1, qPrintable(printed.join('|')));
                // The heading first, then each line with its number prefix
                // (the PDF text keeps words, not the blanks between them).
                QCOMPARE(lines[0].simplified(), QString::fromUtf8(print.heading));
                for (int i = 0; i < print.lines.size(); ++i)
                    QCOMPARE(lines[i + 1].simplified(), print.lines[i].simplified());
            }
            w.SpeedButton1Click();
            e.dialogs.pdfPath = e.root.Path("r.pdf");
            w.SpeedButton3Click();
            QCOMPARE(PdfText(e.dialogs.pdfPath).simplified(),
                     QString("*** Résultats *** Somme : 7"));
        };
        e.form.BitBtn_don_simClick();
        QCOMPARE(e.dialogs.modals.size(), 1);
    }

    void missingFiles() {
        Editor e;
        Run(e, true);
        QVERIFY(QFile::remove(e.root.Path("Lw_Tmp/resultats.orw")));
        // Opening on the trace works; switching to the missing results keeps
        // the trace shown.
        e.dialogs.onModal = [&e](QDialog& dialog) {
            auto& w = static_cast<TForm7&>(dialog);
            w.SpeedButton1Click();
            QCOMPARE(w.ResultsMode, 2);
            QCOMPARE(w.Memo1->toPlainText() + "\n", QString(kTrace));
            QCOMPARE(Offered(w), (Offer::Of(true, false, true)));
            QVERIFY(e.dialogs.messages.last().startsWith("error: "));
            QVERIFY(e.dialogs.messages.last().contains("resultats.orw"));
        };
        e.form.BitBtn_don_simClick();
        QCOMPARE(e.dialogs.modals.size(), 1);
        // Opening on the missing results shows no window.
        e.dialogs.messages.clear();
        e.form.BitBtn_don_resClick();
        QCOMPARE(e.dialogs.modals.size(), 1);
        QCOMPARE(e.dialogs.messages.size(), 1);
        QVERIFY(e.dialogs.messages[0].contains("resultats.orw"));
    }
};

QTEST_MAIN(DataWindowTest)
#include "data_window_test.moc"
