// The error message box of lw_vers_pascal, kept in a module of its own so that
// the program loads Qt only on the rare run that must show one.
#include <QApplication>
#include <QMessageBox>
#include <QString>

extern "C" __attribute__((visibility("default"))) void LwShowErrorDialog(int argc, char** argv,
                                                                          const char* text) {
    QApplication app(argc, argv);
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Vers Pascal"), QString::fromUtf8(text),
                    QMessageBox::Ok);
    box.exec();
}
