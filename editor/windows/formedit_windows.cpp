// The main window opens the Editor's other windows: the simulation, the
// data and results, and the look and tool option dialogs.
#include <QDialog>
#include <QScreen>

#include "Options_indent.h"
#include "Options_simul.h"
#include "Result.h"
#include "Taille_car.h"
#include "Unit47.h"
#include "Unit48.h"
#include "Unit6.h"
#include "formedit.h"
#include "widgets/panels.h"

// The plain size is set to the screen's available area before the maximised state is added, so the
// window stays that large even when it is not maximised. Without a screen the resize is skipped.
void TForm105::ShowMaximised(QDialog& window) {
    if (const QScreen* screen = this->screen()) window.resize(screen->availableGeometry().size());
    window.setWindowState(window.windowState() | Qt::WindowMaximized);
    dialogs_.ShowModal(window);
}

void TForm105::SpeedButton1Click() {
    // A false result from FormActivate leaves the window closed.
    if (Form6->FormActivate()) ShowMaximised(*Form6);
}

void TForm105::BitBtn_don_resClick() {
    // Form7 serves two buttons: the argument of Open picks results here and the trace in
    // BitBtn_don_simClick.
    if (Form7->Open(TForm7::Results)) ShowMaximised(*Form7);
}

void TForm105::BitBtn_don_simClick() {
    if (Form7->Open(TForm7::Trace)) ShowMaximised(*Form7);
}

void TForm105::SpeedButton7Click() {
    dialogs_.ShowModal(*Form3002);
}

void TForm105::SpeedButton8Click() {
    dialogs_.ShowModal(*Form3001);
}

void TForm105::SpeedButton9Click() {
    dialogs_.ShowModal(*Form8);
}

void TForm105::BitBtn5Click() {
    dialogs_.ShowModal(*Form5);
}

void TForm105::BitBtn6Click() {
    dialogs_.ShowModal(*Form3);
}

void TForm105::SetLook(const orvane::EditorOptions& look) {
    // ApplyLook gets no argument, so the new options must be stored before it is called.
    Options = look;
    ApplyLook();
}

void TForm105::MarkModified() {
    SetModified(true);
    StatusBar1->SetPanelText(1, "Modifié");
}
