// A bundled example simulated by the real interpreter, then replayed in the
// simulation window: F9, leaving a loop and leaving a module, with the
// algorithm line selected at each step.
#include <Qsci/qsciscintilla.h>

#include <QPlainTextEdit>
#include <QProcess>
#include <QToolButton>

#include "editor_test_support.h"
#include "windows/Unit6.h"

using edtest::ReadFile;

namespace {

// Runs the real programs, typing the algorithm's data on their input (the
// interpreter reads it there when it shows no window).
class TypingRunner : public orvane::ToolRunner {
  public:
    explicit TypingRunner(QByteArray input) : input_(std::move(input)) {}
    orvane::ToolRun Run(const QString& program, const QStringList& arguments) override {
        QProcess process;
        process.setProgram(program);
        process.setArguments(arguments);
        process.start();
        if (!process.waitForStarted()) return {};
        process.write(input_);
        process.closeWriteChannel();
        if (!process.waitForFinished(60000)) {
            process.kill();
            process.waitForFinished();
            return {true, true};
        }
        return {true, false};
    }

  private:
    QByteArray input_;
};

} // namespace

class SimulationEndToEndTest : public QObject {
    Q_OBJECT
  private slots:
    void factorialIsReplayedStepByStep() {
        const QString executer = QString(LW_BUILT_TREE) + "/Lw_executer/executer";
        if (!QFileInfo::exists(executer)) QSKIP("executer n'est pas construit dans cet arbre");
        edtest::Root root;
        QDir(root.Path()).mkpath("Lw_executer");
        QVERIFY(QFile::link(executer, root.Path("Lw_executer/executer")));
        edtest::FakeDialogs dialogs;
        TypingRunner runner("2\n");
        TForm105 form(dialogs, runner, root.Installation());
        const QByteArray example =
            ReadFile(QString(LW_SOURCE_DIR) + "/tree/Lw_exemples/Factorielle.Alg");
        QVERIFY(example.contains("FONCTION FactIter"));
        form.SetText(QString::fromUtf8(example));
        form.b2Click();
        QVERIFY2(dialogs.messages.isEmpty(), qPrintable(dialogs.messages.join('\n')));
        QVERIFY(form.SpeedButton1->isEnabled());
        QVERIFY(!ReadFile(root.Path("Lw_Tmp/simulation.orw")).isEmpty());

        const QStringList algorithm = form.Lines();
        bool replayed = false;
        dialogs.onModal = [&](QDialog& dialog) {
            auto& w = static_cast<Tform6&>(dialog);
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            w.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&w));
            QCOMPARE(w.SynEdit1->selectedText(), QString("DEBUT"));
            const struct {
                Qt::Key key;
                Qt::KeyboardModifiers modifiers;
                int line; // the algorithm line selected
            } steps[] = {
                {Qt::Key_F9, Qt::NoModifier, 9},       // LIRE(N)
                {Qt::Key_F9, Qt::NoModifier, 10},      // POUR K := 0, N
                {Qt::Key_F9, Qt::NoModifier, 11},      // the call of FactIter(0)
                {Qt::Key_F9, Qt::NoModifier, 17},      // P := 1, in FactIter
                {Qt::Key_F9, Qt::ControlModifier, 20}, // out of its POUR: FPOUR
                {Qt::Key_F7, Qt::ControlModifier, 22}, // out of FactIter: its FIN
                {Qt::Key_F9, Qt::NoModifier, 11},      // back in the main loop
            };
            int shownLines = 0;
            for (const auto& step : steps) {
                QTest::keyClick(QApplication::focusWidget(), step.key, step.modifiers);
                QCOMPARE(w.SynEdit1->selectedText(), algorithm[step.line - 1]);
                // Each command shows more of the trace, and the same in Sim.Orw.
                const QString shown = w.RichEdit2->toPlainText();
                QVERIFY(shown.count('\n') + 1 > shownLines);
                shownLines = shown.count('\n') + 1;
                QCOMPARE(QString::fromUtf8(ReadFile(root.Path("Lw_Tmp/Sim.Orw"))), shown + "\n");
            }
            QVERIFY(dialogs.messages.isEmpty());
            // On to the end of the trace.
            for (int i = 0; i < 200 && dialogs.messages.isEmpty(); ++i)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
            QCOMPARE(dialogs.messages, QStringList{"info: Fin simulation"});
            w.close();
            replayed = true;
        };
        form.SpeedButton1->click();
        QVERIFY(replayed);
    }
};

QTEST_MAIN(SimulationEndToEndTest)
#include "simulation_end_to_end_test.moc"
