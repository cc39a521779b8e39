// The console window of a run ("Exécution" or "Simulation"): the lines
// ECRIRE writes, the values LIRE asks for (typed in the window, checked, and
// echoed in another colour), an "Arrêter" button and Ctrl+C to stop the run
// at any moment, and at the end "Fin de l'exécution" or the error, until a
// key or the close button closes it.
#pragma once

#include <QWidget>

#include "console/window_terminal.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace executer {

class ConsoleWindow : public QWidget {
    Q_OBJECT
public:
    ConsoleWindow(WindowTerminal& terminal, bool simulation, QWidget* parent = nullptr);

    bool runEnded() const { return ended_; }
    // Takes what the run left in the terminal (the window does it by itself
    // on a timer; tests call it to go faster).
    void poll();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void submit();
    void stopRun();
    void append(const QString& text, const QString& colour, bool bold = false);
    void showEnd(const orvane::StatusReport& report);

    WindowTerminal& terminal_;
    bool simulation_;
    QLabel* status_;
    QPlainTextEdit* view_;
    QLabel* prompt_;
    QLineEdit* input_;
    QPushButton* validate_;
    QPushButton* stop_;
    QTimer* timer_;
    std::optional<ReadRequest> waiting_;
    bool ended_ = false;
};

} // namespace executer
