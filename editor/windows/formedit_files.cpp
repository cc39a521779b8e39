// The main window's document: new, open, open last, save, save as, close,
// print, and the options file read at start and written at close.
#include <Qsci/qsciscintilla.h>

#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QToolButton>

#include "formedit.h"
#include "widgets/colours.h"
#include "widgets/panels.h"

namespace {

using orvane::Dialogs;

// Moves the document between the editor and the disk, keeping its name, modified state and marks
// in step. New and open first pass through SaveCurrentFirst, while open last refuses to replace
// anything but an untouched untitled document. Loading takes two steps: LoadDocument fills the
// editor, then DocumentReplaced gives it the new name, so a failed read changes neither. In the
// same way SaveLinesTo only writes, and the commands that keep the document clear its modified
// state after a successful write.
const QString kOpenFilter =
    "Algorithmes W (format Rtf : *.Alg)|*.Alg|Algorithmes W (format Txt :*.Txt)|*.Txt";
const QString kSaveFilter =
    "Algorithmes W ( format Rtf:*.Alg)|*.Alg|Algorithmes W ( format Txt:*.Txt)|*.Txt";

} // namespace

// Writes the lines the editor holds now, joined with "\n", and shows the error itself, so a caller
// that gets false only has to stop. Neither the name nor the modified state changes here.
bool TForm105::SaveLinesTo(const QString& path) {
    QString problem;
    if (orvane::SaveText(path, Lines().join('\n'), &problem)) return true;
    dialogs_.Error(this, problem);
    return false;
}

// The file is read before the editor is touched, so on failure the old document stays as it was.
// After true the caller must go on to DocumentReplaced, since the name still belongs to the old
// document.
bool TForm105::LoadDocument(const QString& path) {
    QString problem;
    const std::optional<QString> text = orvane::LoadText(path, &problem);
    if (!text) {
        dialogs_.Error(this, problem);
        return false;
    }
    SynEdit1->setText(*text);
    // Without this, Undo could step back into the text of the previous document.
    SynEdit1->SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
    SynEdit1->markerDeleteAll(kChangedMarker);
    SynEdit1->markerDeleteAll(kSavedMarker);
    SynEdit1->setCursorPosition(0, 0);
    return true;
}

// The document has been replaced by a new one named name.
void TForm105::DocumentReplaced(const QString& name) {
    CurrentFileName = name;
    Panel9->SetCaption(name);
    SetModified(false);
    SynEdit1->markerDeleteAll(kChangedMarker);
    SynEdit1->markerDeleteAll(kSavedMarker);
    StatusBar1->SetPanelText(0, "1 : 1");
    StatusBar1->SetPanelText(1, "");
}

// An untitled document starts in the examples folder, as its name has no folder; a named one
// starts beside its file. Callers take an empty result as the student giving up.
QString TForm105::AskSaveName() {
    orvane::FileRequest request;
    request.title = "Enregistrer sous";
    request.folder =
        IsUntitled() ? Commands().ExamplesFolder() : QFileInfo(CurrentFileName).absolutePath();
    request.filter = kSaveFilter;
    request.defaultSuffix = "alg";
    return dialogs_.SaveFileName(this, request);
}

// Stores CurrentFileName, so a new name must be set before the call. A failed write is shown but
// not returned to the caller.
void TForm105::RecordLastFile() {
    const QString record = Commands().LastFileRecord();
    QDir().mkpath(QFileInfo(record).absolutePath());
    QString problem;
    if (!orvane::SaveText(record, CurrentFileName, &problem)) dialogs_.Error(this, problem);
}

// True lets the caller replace the text: nothing was modified, the student declined to save, or
// the save succeeded. False means a wanted save was given up, refused at the overwrite question or
// failed, and the text must stay.
bool TForm105::SaveCurrentFirst() {
    if (!IsModified()) return true;
    if (dialogs_.Confirm(this, "Enregistrer le fichier en cours :" + CurrentFileName + " ?") !=
        Dialogs::Answer::Yes)
        return true;
    if (!IsUntitled()) return SaveLinesTo(CurrentFileName);
    const QString path = AskSaveName();
    if (path.isEmpty()) return false;
    if (QFileInfo::exists(path) &&
        dialogs_.Confirm(this, "le fichier " + path + " Existe. L'écraser ?") !=
            Dialogs::Answer::Yes)
        return false;
    return SaveLinesTo(path);
}

void TForm105::ClearToUntitled() {
    SynEdit1->clear();
    SynEdit1->SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
    DocumentReplaced(kUntitled);
}

void TForm105::Nouveau1Click() {
    if (!SaveCurrentFirst()) return;
    ClearToUntitled();
    SynEdit1->setFocus();
    EnableRunResults(false);
}

void TForm105::N1Click() {
    if (!SaveCurrentFirst()) return;
    ClearToUntitled();
    Enable(SpeedButton1, false);
}

void TForm105::Ouvrir1Click() {
    if (!SaveCurrentFirst()) return;
    orvane::FileRequest request;
    request.title = "Ouvrir";
    request.folder = Commands().ExamplesFolder();
    request.filter = kOpenFilter;
    request.defaultSuffix = "ALG";
    const QString path = dialogs_.OpenFileName(this, request);
    if (!path.isEmpty()) {
        if (!QFileInfo::exists(path)) {
            dialogs_.Information(this, "Le Fichier '" + path + "' n'existe pas?");
        } else if (LoadDocument(path)) {
            // The name changes only after a successful load, and before RecordLastFile, which
            // writes CurrentFileName to the record.
            DocumentReplaced(path);
            RecordLastFile();
            SynEdit1->setFocus();
            Enable(BitBtn_don_res, false);
            Enable(BitBtn_don_sim, false);
        }
    }
    Enable(SpeedButton1, false);
}

void TForm105::Ouvrir_dernierClick() {
    // Only an unmodified untitled document gets past this test, so there is no text to save and
    // SaveCurrentFirst is not needed.
    if (!IsUntitled() || IsModified()) {
        dialogs_.Information(this, "Opération impossible");
        return;
    }
    const QString record = Commands().LastFileRecord();
    if (!QFileInfo::exists(record)) {
        dialogs_.Information(this, "Il n y a pas encore de dernier fichier");
        return;
    }
    const std::optional<QString> last = orvane::FirstLine(record);
    if (!last) {
        dialogs_.Error(this, "Impossible de lire le fichier " + record);
        return;
    }
    LastFileName = *last;
    if (!QFileInfo::exists(LastFileName)) {
        dialogs_.Information(this, "Le Fichier '" + LastFileName + "' n'existe pas?");
        return;
    }
    if (!LoadDocument(LastFileName)) return;
    DocumentReplaced(LastFileName);
    SynEdit1->setFocus();
    EnableRunResults(false);
}

void TForm105::Enregistrer1Click() {
    if (!IsUntitled()) {
        // The upper case makes notes.txt and NOTES.TXT both give "TXT". An unmodified text file is
        // written again without the question.
        if (QFileInfo(CurrentFileName).suffix().toUpper() == "TXT" && IsModified() &&
            dialogs_.Confirm(this, "Sauvegarde au format Txt") != Dialogs::Answer::Yes)
            return;
        if (!SaveLinesTo(CurrentFileName)) return;
    } else if (!SaveUnderNewName()) {
        return;
    }
    SetModified(false);
    StatusBar1->SetPanelText(1, "");
}

void TForm105::EnregistrerSous1Click() {
    if (!SaveUnderNewName()) return;
    SetModified(false);
    StatusBar1->SetPanelText(1, "");
}

// Name, caption and record change only once the file is written, so a refusal or a failure leaves
// the document under its old name. The callers clear the modified state after true.
bool TForm105::SaveUnderNewName() {
    const QString path = AskSaveName();
    if (path.isEmpty()) return false;
    if (QFileInfo::exists(path) &&
        dialogs_.Confirm(this, "le fichier " + path + " existe. L'écraser ? ") !=
            Dialogs::Answer::Yes)
        return false;
    if (!SaveLinesTo(path)) return false;
    CurrentFileName = path;
    Panel9->SetCaption(path);
    RecordLastFile();
    return true;
}

// The result is false only when the student said yes to saving and the save did not happen; any
// other answer lets the window close without saving.
bool TForm105::FormClose() {
    bool canClose = true;
    if (IsModified() && !IsUntitled()) {
        if (dialogs_.Confirm(this, "Enregistrer le fichier en cours :" + CurrentFileName + " ?") ==
            Dialogs::Answer::Yes) {
            if (SaveLinesTo(CurrentFileName)) {
                SetModified(false);
                StatusBar1->SetPanelText(1, "");
            } else {
                canClose = false;
            }
        }
    } else if (IsModified()) {
        if (dialogs_.Confirm(this, "Enregistrer le fichier \"Sanstitre.Alg\" ?") ==
            Dialogs::Answer::Yes) {
            const QString path = AskSaveName();
            if (path.isEmpty()) {
                // The student asked for a save: closing now would lose the text.
                canClose = false;
            } else if (QFileInfo::exists(path) &&
                       dialogs_.Confirm(this, "le fichier " + path + "existe. L'écraser ? ") !=
                           Dialogs::Answer::Yes) {
                canClose = false;
            } else if (SaveLinesTo(path)) {
                CurrentFileName = path;
                Panel9->SetCaption(path);
                SetModified(false);
                StatusBar1->SetPanelText(1, "");
            } else {
                canClose = false;
            }
        }
    }
    // Runs even when the window is to stay open, and a failure here is shown without changing the
    // result.
    SaveOptions();
    return canClose;
}

void TForm105::Quitter1Click() {
    close();
}

void TForm105::print1Click() {
    PrintText(this, windowTitle(), TextFont(), orvane::ColourFromValue(Options.pen),
              "*** " + CurrentFileName + " ***", Lines());
}

// ---------------------------------------------------------------------------
// Options file

void TForm105::LoadOptions() {
    QString problem;
    const QString path = Commands().OptionsFile();
    if (const std::optional<orvane::EditorOptions> loaded =
            orvane::OptionsFile::Load(path, &problem)) {
        Options = *loaded;
    } else {
        // A missing or damaged file never keeps the student out: the usual
        // look is taken, and a good file is written at close.
        Options = orvane::EditorOptions();
        dialogs_.Error(this, problem + "\nL'éditeur démarre avec l'apparence d'origine ; "
                                       "le fichier sera réécrit à sa fermeture.");
    }
    ApplyLook();
}

void TForm105::SaveOptions() {
    QString problem;
    const QString path = Commands().OptionsFile();
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!orvane::OptionsFile::Save(path, Options, &problem)) dialogs_.Error(this, problem);
}
