// The main window: its construction, its events and state, the edit
// commands and the help pages. The document's files are in formedit_files.cpp,
// the tool runs in formedit_tools.cpp.
#include "formedit.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusTipEvent>
#include <QTime>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "AllerLigneUnit.h"
#include "Options_indent.h"
#include "Options_simul.h"
#include "Result.h"
#include "Taille_car.h"
#include "Unit47.h"
#include "Unit48.h"
#include "Unit6.h"
#include "Unit_recherche.h"
#include "Unit_remplacer.h"
#include "Unitpascal.h"
#include "widgets/colours.h"
#include "widgets/editor_control.h"
#include "widgets/icons.h"
#include "widgets/panels.h"
#include "widgets/printing.h"
#include "widgets/wlexer.h"

namespace {

// The short part of a hint (before "|") goes to the tool tip; the whole hint
// is the status tip, whose long part the status bar shows.
void SetHint(QWidget* widget, const QString& hint) {
    // Without a bar section returns the whole hint, so the tool tip then shows all of it. The trim
    // matters for hints written with spaces around the bar: "Fond éditeur | Modifier le fond de
    // l'éditeur" gives the tip "Fond éditeur".
    widget->setToolTip(hint.section('|', 0, 0).trimmed());
    // The bar stays in the status tip on purpose: Qt sends this text back as a status tip event,
    // and afficher_hint cuts off the short part there.
    widget->setStatusTip(hint);
}

// Same split for menu entries. The hints passed by BuildMenus have no bar, so there the tool tip
// and the status text are the same sentence.
void SetHint(QAction* action, const QString& hint) {
    action->setToolTip(hint.section('|', 0, 0).trimmed());
    action->setStatusTip(hint);
}

// The digit a bookmark key stands for: the digit keys themselves, and the
// symbols on them with Shift (qwerty) or without (azerty).
int BookmarkDigit(const QKeyEvent* key) {
    const int k = key->key();
    // Real digit key codes are accepted with or without Shift; the tables below serve for layouts
    // where the key arrives as its symbol.
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return k - Qt::Key_0;
    static const int qwerty[10] = {Qt::Key_ParenRight,  Qt::Key_Exclam,    Qt::Key_At,
                                   Qt::Key_NumberSign,  Qt::Key_Dollar,    Qt::Key_Percent,
                                   Qt::Key_AsciiCircum, Qt::Key_Ampersand, Qt::Key_Asterisk,
                                   Qt::Key_ParenLeft};
    // The index in each table is the digit, so é at index 2 stands for bookmark 2. The ampersand
    // and the left parenthesis occur in both tables under different digits (7 and 1, 9 and 5),
    // which is why the search must look at Shift before it picks a table.
    static const int azerty[10] = {Qt::Key_Agrave,   Qt::Key_Ampersand,  Qt::Key_Eacute,
                                   Qt::Key_QuoteDbl, Qt::Key_Apostrophe, Qt::Key_ParenLeft,
                                   Qt::Key_Minus,    Qt::Key_Egrave,     Qt::Key_Underscore,
                                   Qt::Key_Ccedilla};
    const bool shift = key->modifiers() & Qt::ShiftModifier;
    for (int d = 0; d < 10; ++d)
        if ((shift && qwerty[d] == k) || (!shift && azerty[d] == k)) return d;
    // Minus one means the key names no bookmark; eventFilter then goes on to its other key tests.
    return -1;
}

// The parent owns the button and deletes it. The object name is the same as the field name, so the
// widget can be found by name through Qt.
QToolButton* GlyphButton(QWidget* parent, const QString& name, orvane::Glyph glyph) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(orvane::GlyphIcon(glyph));
    button->setIconSize(QSize(22, 22));
    button->setAutoRaise(true);
    return button;
}

// An ampersand in the caption makes the next letter an Alt shortcut, so "&I" answers to Alt+I. The
// style is text only; a caller that also wants an icon must change it.
QToolButton* CaptionButton(QWidget* parent, const QString& name, const QString& caption) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(caption);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setMinimumSize(32, 30);
    QFont font = button->font();
    font.setBold(true);
    button->setFont(font);
    return button;
}

QPushButton* TextButton(QWidget* parent, const QString& name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    return button;
}

} // namespace

// ---------------------------------------------------------------------------
// Construction

TForm105::TForm105(orvane::Dialogs& dialogs, orvane::ToolRunner& runner,
                   const orvane::InstallationRoot& root, QWidget* parent)
    : QMainWindow(parent), dialogs_(dialogs), runner_(runner) {
    setObjectName("Form105");
    setWindowTitle("Editeur de texte pour O R V A N E - II +");
    InstallationRoot = root.path;
    // Scintilla marker handles are not negative, so -1 can mean "bookmark not set". ToggleBookmark
    // and GoToBookmark rely on it.
    for (int& handle : bookmarkHandles_)
        handle = -1;
    // The order is fixed by what each step uses: BuildWindow puts SynEdit1 in a layout and
    // connects its context menu, CreateOtherWindows connects buttons made by BuildWindow, and
    // FormCreate writes to the path panel and the status bar.
    BuildEditor();
    BuildWindow();
    CreateOtherWindows();
    FormCreate();
    // Panel 3 is also where afficher_hint writes, so the note about the root stays only until the
    // next hint. FormCreate itself fills panels 0 to 2.
    if (!root.fromFile) StatusBar1->SetPanelText(3, root.note);
}

TForm105::~TForm105() = default;

// Creates the editor control with its lexer, gutter and signals. It gets the window as a temporary
// parent; BuildLeftBarAndEditor moves it into the layout later.
void TForm105::BuildEditor() {
    SynEdit1 = new QsciScintilla(this);
    SynEdit1->setObjectName("SynEdit1");
    // In UTF-8 an accented letter takes two bytes, and Scintilla's raw positions count bytes. A
    // position from SCN_MODIFIED is therefore not a character index and has to be converted by the
    // control.
    SynEdit1->setUtf8(true);
    // This sets the line end for newly typed lines; it does not convert line ends already in a
    // text.
    SynEdit1->setEolMode(QsciScintilla::EolUnix);
    // The editor is the lexer's parent because setLexer does not take ownership; this way both
    // disappear together.
    Lexer = new LexerW(SynEdit1);
    SynEdit1->setLexer(Lexer);
    // Gutter: line numbers, bookmarks, change marks, folding.
    SynEdit1->setMarginType(0, QsciScintilla::NumberMargin);
    // The string is a sample to measure, not a text to show: the margin becomes as wide as five
    // digits.
    SynEdit1->setMarginWidth(0, "00000");
    SynEdit1->setMarginType(kBookmarkMargin, QsciScintilla::SymbolMargin);
    SynEdit1->setMarginWidth(kBookmarkMargin, 16);
    // 0x3FF has bits 0 to 9 set, one for each bookmark marker, so this margin draws the bookmarks
    // and leaves the change marks to their own margin.
    SynEdit1->setMarginMarkerMask(kBookmarkMargin, 0x3FF);
    // A margin that is not sensitive sends no click signal; bookmarks are set from the keyboard,
    // in eventFilter.
    SynEdit1->setMarginSensitivity(kBookmarkMargin, false);
    // Marker number and bookmark digit are the same value, which lets ToggleBookmark pass its
    // number straight to markerAdd. Other markers must keep clear of 0 to 9.
    for (int i = 0; i < 10; ++i)
        SynEdit1->markerDefine(orvane::BookmarkPixmap(i), i);
    SynEdit1->setMarginType(kChangeMargin, QsciScintilla::SymbolMargin);
    SynEdit1->setMarginWidth(kChangeMargin, 5);
    // Both markers need a bit in this mask. Scintilla draws a marker that belongs to no margin as
    // a background colour across the whole text line.
    SynEdit1->setMarginMarkerMask(kChangeMargin, (1 << kChangedMarker) | (1 << kSavedMarker));
    SynEdit1->markerDefine(QsciScintilla::FullRectangle, kChangedMarker);
    SynEdit1->setMarkerBackgroundColor(QColor(0xf0, 0xc0, 0x00), kChangedMarker);
    SynEdit1->markerDefine(QsciScintilla::FullRectangle, kSavedMarker);
    SynEdit1->setMarkerBackgroundColor(QColor(0x20, 0xa0, 0x20), kSavedMarker);
    SynEdit1->setFolding(QsciScintilla::BoxedTreeFoldStyle, kFoldMargin);
    SynEdit1->setMarginsBackgroundColor(QColor(0xf0, 0xf0, 0xf0));
    SynEdit1->setMarginsForegroundColor(QColor(0x50, 0x50, 0x50));
    SynEdit1->setAutoIndent(true);
    // The Tab key and automatic indentation insert spaces, two for each level as set below, so the
    // layout does not depend on another program's tab width.
    SynEdit1->setIndentationsUseTabs(false);
    SynEdit1->setTabWidth(2);
    SynEdit1->setIndentationWidth(2);
    SynEdit1->setCaretLineVisible(false);
    PrepareEditorControl(SynEdit1, this);

    connect(SynEdit1, &QsciScintilla::textChanged, this, &TForm105::SynEdit1Change);
    // The line and column carried by the signal are dropped because ShowCaret reads the position
    // from the control itself.
    connect(SynEdit1, &QsciScintilla::cursorPositionChanged, this,
            [this](int, int) { UpdateCaretPanel(); });
    // The raw Scintilla notification is used because textChanged does not say where the text
    // changed, and the change marks need the position and the number of lines added.
    connect(SynEdit1, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int position, int type, const char*, int length, int linesAdded, int, int, int,
                   int, int) {
                // SCN_MODIFIED also reports styling and marker changes. Without this test the
                // markers set by MarkChangedLines would call the handler again from inside itself.
                if (type &
                    (QsciScintillaBase::SC_MOD_INSERTTEXT | QsciScintillaBase::SC_MOD_DELETETEXT))
                    MarkChangedLines(position, length, linesAdded);
            });
}

void TForm105::BuildWindow() {
    auto* central = new QWidget(this);
    auto* outer = new QVBoxLayout(central);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    BuildMenus();
    BuildTopBar(central, outer);
    BuildPathBar(central, outer);
    BuildLeftBarAndEditor(central, outer);
    BuildBottomBar(central, outer);
    setCentralWidget(central);
    // This has to follow both bars: SpeedButton1 is made in the top bar, the two data buttons in
    // the bottom one. There are no results to show before a first run.
    EnableRunResults(false);
    BuildStatusBar();
    BuildContextMenu();
    resize(1000, 700);
}

// The other windows, in the order the Editor creates them. The About box
// (between the font size and the indentation options) belongs to the start
// window, which makes it (startup.cpp).
void TForm105::CreateOtherWindows() {
    Form6 = new Tform6(*this, dialogs_, this);
    AllerLigneDlg = new TAllerLigneDlg(this);
    // The main window passes itself as the EditorContext, so the translation window can ask for
    // fonts, paths and printing without knowing this class. As the parent it also deletes the
    // window.
    Form4 = new TForm4(*this, dialogs_, this);
    Form7 = new TForm7(*this, dialogs_, DataWindow, this);
    Form3001 = new TForm3001(*this, dialogs_, this);
    Form3002 = new TForm3002(*this, this);
    Form8 = new TForm8(*this, this);
    Form5 = new TForm5(Tools, this);
    Form3 = new TForm3(Tools, this);
    Form_recherche = new TForm_recherche(this);
    Form_remplacer = new TForm_remplacer(this);
    FreeSearchKeys();
    // These three buttons were built without a handler. They are connected only now, when the
    // windows exist, and ConnectWindowButton also lifts the block that kept them grey.
    ConnectWindowButton(SpeedButton1, &TForm105::SpeedButton1Click);
    ConnectWindowButton(BitBtn_don_res, &TForm105::BitBtn_don_resClick);
    ConnectWindowButton(BitBtn_don_sim, &TForm105::BitBtn_don_simClick);
}

// Creates one menu entry and returns it for the caller's field. An empty shortcut or hint is left
// unset, and an entry without a handler is shown greyed out.
QAction* TForm105::MenuItem(QMenu* menu, const QString& name, const QString& caption,
                            const QKeySequence& shortcut, const QString& hint, Handler handler) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    if (!shortcut.isEmpty()) action->setShortcut(shortcut);
    if (!hint.isEmpty()) SetHint(action, hint);
    if (handler)
        connect(action, &QAction::triggered, this, handler);
    else
        action->setEnabled(false);
    return action;
}

template <class Button>
Button* TForm105::Hinted(Button* button, const QString& hint, Handler handler) {
    // The template keeps the concrete button type, so the result of GlyphButton or TextButton can
    // go through here and straight into a field of that type.
    SetHint(button, hint);
    // With a null handler the click stays unconnected. Buttons meant for ConnectWindowButton must
    // come in that way, otherwise one click would run the slot twice.
    if (handler) connect(button, &QAbstractButton::clicked, this, handler);
    return button;
}

void TForm105::BuildMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName("MainMenu1");

    QMenu* fichier = bar->addMenu("&Fichier");
    fichier->setObjectName("Fichier1");
    fichier->menuAction()->setStatusTip("Opérations sur les fichiers");
    Nouveau1 = MenuItem(fichier, "Nouveau1", "&Nouveau ...", QKeySequence("Ctrl+N"),
                        "Créer un nouveau fichier", &TForm105::Nouveau1Click);
    Ouvrir1 = MenuItem(fichier, "Ouvrir1", "&Ouvrir ...", QKeySequence("Ctrl+O"),
                       "Ouvrir un fichier existant", &TForm105::Ouvrir1Click);
    Ouvrir_dernier = MenuItem(fichier, "Ouvrir_dernier", "Ouvrir dernier fichier", QKeySequence(),
                              "", &TForm105::Ouvrir_dernierClick);
    N1 = MenuItem(fichier, "N1", "&Fermer", QKeySequence(), "Fermer le fichier en cours",
                  &TForm105::N1Click);
    fichier->addSeparator();
    EnregistrerSous1 =
        MenuItem(fichier, "EnregistrerSous1", "En&registrer  Sous ...", QKeySequence(),
                 "Enregister sous un nouveau nom", &TForm105::EnregistrerSous1Click);
    Enregistrer1 = MenuItem(fichier, "Enregistrer1", "Enre&gistrer", QKeySequence("Ctrl+S"),
                            "Enregistrer le fichier en cours", &TForm105::Enregistrer1Click);
    fichier->addSeparator();
    print1 = MenuItem(fichier, "print1", "&Imprimer ...", QKeySequence("Ctrl+I"),
                      "Imprimer le fichier en cours", &TForm105::print1Click);
    fichier->addSeparator();
    Quitter1 = MenuItem(fichier, "Quitter1", "&Quitter", QKeySequence(), "Quiiter l'éditeur",
                        &TForm105::Quitter1Click);

    QMenu* edition = bar->addMenu("&Edition");
    edition->setObjectName("Edition1");
    edition->menuAction()->setStatusTip("Commandes d'édition");
    Copier1 = MenuItem(edition, "Copier1", "Co&pier", QKeySequence("Ctrl+C"),
                       "Copier la sélection dans le presse papier", &TForm105::Copier1Click);
    Coller1 = MenuItem(edition, "Coller1", "C&oller", QKeySequence("Ctrl+V"),
                       "Coller le contenu du presse papier", &TForm105::Coller1Click);
    Couper1 =
        MenuItem(edition, "Couper1", "&Couper", QKeySequence("Ctrl+X"),
                 "Couper la sélection et la mettre dans le presse papier", &TForm105::Couper1Click);
    edition->addSeparator();
    Annuler1 = MenuItem(edition, "Annuler1", "&Annuler", QKeySequence("Ctrl+Z"),
                        "Annuler la dernière action", &TForm105::Annuler1Click);
    edition->addSeparator();
    Toutslectionner1 =
        MenuItem(edition, "Toutslectionner1", "Tout sélectio&nner", QKeySequence("Ctrl+A"),
                 "Sélectionner tout le texte", &TForm105::Toutslectionner1Click);

    QMenu* recherche = bar->addMenu("&Recherche");
    recherche->setObjectName("Recherche1");
    recherche->menuAction()->setStatusTip("Commandes de recherche");
    Chercher1 = MenuItem(recherche, "Chercher1", "C&hercher ...", QKeySequence("Ctrl+F"),
                         "Chercher un mot dans le texte", &TForm105::Chercher1Click);
    Remplacer1 = MenuItem(recherche, "Remplacer1", "R&emplacer ...", QKeySequence("Ctrl+H"),
                          "Remplacer un mot", &TForm105::Remplacer1Click);
    recherche->addSeparator();
    Allerlaligne1 = MenuItem(recherche, "Allerlaligne1", "&Ligne N ...", QKeySequence("Ctrl+L"),
                             "Aller à une ligne de numéro donné", &TForm105::Allerlaligne1Click);

    QMenu* aideMenu = bar->addMenu("&Aide");
    aideMenu->setObjectName("Aide1");
    aideMenu->menuAction()->setStatusTip("Aide sur le langage W");
    aide = MenuItem(aideMenu, "aide", "&Langage W", QKeySequence("F1"), "Aide sur le langage W",
                    &TForm105::aideClick);
    // F2 shares its slot with the "Générale" button of the top bar, so both open the same page.
    Gnrale1 = MenuItem(aideMenu, "Gnrale1", "&Générale", QKeySequence("F2"), "Aide générale",
                       &TForm105::SpeedButton10Click);
}

// File buttons, tool buttons, translations, help and the clock.
void TForm105::BuildTopBar(QWidget* central, QBoxLayout* outer) {
    const Handler none = nullptr;
    auto* top = new QFrame(central);
    top->setObjectName("Panel1");
    top->setFrameShape(QFrame::StyledPanel);
    auto* topLayout = new QHBoxLayout(top);
    topLayout->setContentsMargins(4, 2, 4, 2);
    topLayout->setSpacing(2);
    // The file buttons use the same slots as the entries of the Fichier menu; a change to one of
    // those slots affects both ways in.
    SpeedButton2 = Hinted(GlyphButton(top, "SpeedButton2", orvane::Glyph::New),
                          "Nouveau|Créer un nouveau fichier", &TForm105::Nouveau1Click);
    SpeedButton3 = Hinted(GlyphButton(top, "SpeedButton3", orvane::Glyph::Open),
                          "Ouvrir|Ouvrir un fichier existant", &TForm105::Ouvrir1Click);
    SpeedButton4 =
        Hinted(GlyphButton(top, "SpeedButton4", orvane::Glyph::Save),
               "Enregistrer|Enregistrer le fichier en cours", &TForm105::Enregistrer1Click);
    SpeedButton5 = Hinted(GlyphButton(top, "SpeedButton5", orvane::Glyph::Print),
                          "Imprimer|Imprimer le fichier en cours", &TForm105::print1Click);
    for (QWidget* w : {SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5})
        topLayout->addWidget(w);
    topLayout->addSpacing(16);

    b3 = Hinted(CaptionButton(top, "b3", "&I"),
                "Arranger|Arranger (Indenter) l'algorithme en cours", &TForm105::b3Click);
    b4 = Hinted(CaptionButton(top, "b4", "&X"), "Exécuter|Exécuter l'algorithme en cours",
                &TForm105::b4Click);
    b2 = Hinted(CaptionButton(top, "b2", "&S"), "Simuler|Simuler l'algorithme en cours",
                &TForm105::b2Click);
    // Trace: it opens its window once the window exists (CreateOtherWindows).
    SpeedButton1 = Hinted(CaptionButton(top, "SpeedButton1", "&T"),
                          "Trace|Trace de l'algorithme en cours", none);
    for (QWidget* w : {b3, b4, b2, SpeedButton1})
        topLayout->addWidget(w);
    topLayout->addSpacing(16);

    // There is no bar in this hint, so the tool tip and the status bar both show the full
    // sentence.
    BitBtn1 = Hinted(TextButton(top, "BitBtn1", "Vers &PASCAL"), "Traduction assistée vers PASCAL",
                     &TForm105::BitBtn1Click);
    BitBtn2 = Hinted(TextButton(top, "BitBtn2", "Vers &C"), "Traduction  assistée vers C",
                     &TForm105::BitBtn2Click);
    topLayout->addWidget(BitBtn1);
    topLayout->addWidget(BitBtn2);
    topLayout->addSpacing(16);

    SpeedButton16 = Hinted(CaptionButton(top, "SpeedButton16", "Langage W"),
                           "Langage W|Aide sur le langage W", &TForm105::SpeedButton16Click);
    SpeedButton10 = Hinted(CaptionButton(top, "SpeedButton10", "Générale"), "Aide générale",
                           &TForm105::SpeedButton10Click);
    for (QToolButton* b : {SpeedButton16, SpeedButton10}) {
        b->setIcon(orvane::GlyphIcon(orvane::Glyph::Help));
        // CaptionButton made these buttons text only, and the icon set above would not be drawn
        // without this change of style.
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        topLayout->addWidget(b);
    }
    topLayout->addStretch(1);

    // BuildClock creates Panel4, so it must run before the panel is added. The stretch just before
    // pushes the clock to the right edge.
    BuildClock(top);
    topLayout->addWidget(Panel4);
    outer->addWidget(top);
}

// The clock at the right of the top bar.
void TForm105::BuildClock(QWidget* top) {
    Panel4 = new TPanel("Panel4", top);
    Panel4->SetCaption("Heure");
    Panel4->setToolTip("Clickez pour Afficher/Cacher la montre");
    Panel4->setStatusTip("Clickez pour Afficher/Cacher la montre");
    Panel4->setMinimumWidth(110);
    Panel4->setFrameShadow(QFrame::Sunken);
    Panel4->SetColours(QColor(0x00, 0x00, 0x00), QColor(0x00, 0xff, 0x60));
    Panel4->SetBoldCaption();
    connect(Panel4, &TPanel::clicked, this, &TForm105::Panel4Click);
    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    // The interval is in milliseconds. The first tick comes one second after the start, and until
    // then the panel shows "Heure".
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TForm105::Timer1Timer);
    Timer1->start();
}

// The document path, with the option buttons at its ends.
void TForm105::BuildPathBar(QWidget* central, QBoxLayout* outer) {
    // The caption of this panel is the document's name; FormCreate starts it with the untitled
    // name.
    Panel9 = new TPanel("Panel9", central);
    Panel9->SetColours(QColor(0x00, 0x00, 0x80), Qt::white);
    Panel9->SetBoldCaption();
    BitBtn5 = Hinted(TextButton(Panel9, "BitBtn5", "Options d'indentation"),
                     "Options d'indentation | Modifier les paramètres de l'indentation",
                     &TForm105::BitBtn5Click);
    BitBtn6 = Hinted(TextButton(Panel9, "BitBtn6", "Options de simulation"),
                     "Options de simulation | Modifier les paramètres de simulation",
                     &TForm105::BitBtn6Click);
    Panel9->AddLeft(BitBtn5);
    Panel9->AddRight(BitBtn6);
    outer->addWidget(Panel9);
}

// The edit and look buttons on the left of the editor.
void TForm105::BuildLeftBarAndEditor(QWidget* central, QBoxLayout* outer) {
    auto* middle = new QWidget(central);
    auto* middleLayout = new QHBoxLayout(middle);
    middleLayout->setContentsMargins(0, 0, 0, 0);
    middleLayout->setSpacing(0);
    auto* left = new QFrame(middle);
    left->setObjectName("Panel2");
    left->setFrameShape(QFrame::StyledPanel);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(2, 4, 2, 4);
    SpeedButton18 =
        Hinted(GlyphButton(left, "SpeedButton18", orvane::Glyph::Copy),
               "Copier|Copier la sélection dans le presse papier", &TForm105::SpeedButton18Click);
    SpeedButton19 =
        Hinted(GlyphButton(left, "SpeedButton19", orvane::Glyph::Paste),
               "Coller|Insérer le contenu du presse papier à la position courante du curseur",
               &TForm105::SpeedButton19Click);
    SpeedButton20 = Hinted(GlyphButton(left, "SpeedButton20", orvane::Glyph::Cut),
                           "Couper|Supprimer la sélection et la mettre dans le presse papier",
                           &TForm105::SpeedButton20Click);
    SpeedButton6 = Hinted(GlyphButton(left, "SpeedButton6", orvane::Glyph::Undo),
                          "Défaire|Annuler la dernière action", &TForm105::Annuler1Click);
    SpeedButton7 =
        Hinted(GlyphButton(left, "SpeedButton7", orvane::Glyph::PenColour),
               "Couleur Crayon | Modifier la couleur du crayon", &TForm105::SpeedButton7Click);
    SpeedButton8 =
        Hinted(GlyphButton(left, "SpeedButton8", orvane::Glyph::Background),
               "Fond éditeur | Modifier le fond de l'éditeur", &TForm105::SpeedButton8Click);
    SpeedButton9 =
        Hinted(GlyphButton(left, "SpeedButton9", orvane::Glyph::FontSize),
               "Taille Crayon | Modifier la taille du crayon", &TForm105::SpeedButton9Click);
    for (QWidget* w : {SpeedButton18, SpeedButton19, SpeedButton20, SpeedButton6})
        leftLayout->addWidget(w);
    leftLayout->addSpacing(12);
    for (QWidget* w : {SpeedButton7, SpeedButton8, SpeedButton9})
        leftLayout->addWidget(w);
    leftLayout->addStretch(1);
    middleLayout->addWidget(left);
    // Adding the editor to this layout gives it a new parent, the middle widget. The stretch of 1
    // gives it the width the button column does not need.
    middleLayout->addWidget(SynEdit1, 1);
    // Of the rows stacked in the window this one alone has a stretch, so extra height goes to the
    // editor and the bars keep theirs.
    outer->addWidget(middle, 1);
}

// The buttons that open the data and results window.
void TForm105::BuildBottomBar(QWidget* central, QBoxLayout* outer) {
    const Handler none = nullptr;
    auto* bottom = new QFrame(central);
    bottom->setObjectName("Panel3");
    bottom->setFrameShape(QFrame::StyledPanel);
    auto* bottomLayout = new QHBoxLayout(bottom);
    bottomLayout->setContentsMargins(4, 2, 4, 2);
    // No handler is given here or for the next button; CreateOtherWindows connects both after
    // their windows have been made.
    BitBtn_don_res = Hinted(TextButton(bottom, "BitBtn_don_res", "Don&nées / Résultats"),
                            "Visualiser les données et les résultats", none);
    BitBtn_don_sim = Hinted(TextButton(bottom, "BitBtn_don_sim", "Données / Simu&lation"),
                            "Visualiser les données et la trace", none);
    bottomLayout->addWidget(BitBtn_don_res);
    bottomLayout->addWidget(BitBtn_don_sim);
    bottomLayout->addStretch(1);
    outer->addWidget(bottom);
}

void TForm105::BuildStatusBar() {
    // This class addresses the panels by index: 0 holds the caret position, 1 the "Modifié" mark,
    // 2 the typing mode and 3 the hints. Changing their order means changing each SetPanelText
    // call.
    StatusBar1 = new TStatusBar("StatusBar1", {100, 100, 150, 50}, this);
    setStatusBar(StatusBar1);
}

// The editor's context menu: its two last entries cross, as students know them.
void TForm105::BuildContextMenu() {
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    // The action is taken by reference so that the helper fills the member field itself. Unlike
    // MenuItem it sets no hint and expects a real handler.
    auto popup = [this](QAction*& action, const QString& name, const QString& caption,
                        const QKeySequence& shortcut, Handler handler) {
        action = PopupMenu1->addAction(caption);
        action->setObjectName(name);
        if (!shortcut.isEmpty()) action->setShortcut(shortcut);
        connect(action, &QAction::triggered, this, handler);
    };
    popup(Copier2, "Copier2", "&Copier", QKeySequence("Ctrl+C"), &TForm105::Copier1Click);
    popup(Coller2, "Coller2", "C&oller", QKeySequence("Ctrl+V"), &TForm105::Coller1Click);
    popup(Couper2, "Couper2", "&Couper", QKeySequence("Ctrl+X"), &TForm105::Couper1Click);
    PopupMenu1->addSeparator();
    popup(Indenter1, "Indenter1", "&Indenter", QKeySequence(), &TForm105::b3Click);
    popup(Excuter1, "Excuter1", "E&xécuter", QKeySequence(), &TForm105::b2Click);
    popup(Simuler1, "Simuler1", "&Simuler", QKeySequence(), &TForm105::b4Click);
    // Qt sends this signal only while the widget's context menu policy is custom. The point is
    // relative to the editor and popup wants screen coordinates, hence mapToGlobal.
    connect(SynEdit1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(SynEdit1->mapToGlobal(at)); });
}

// ---------------------------------------------------------------------------
// Window events

void TForm105::FormCreate() {
    // Puts the window in the state of a new, untitled document. It writes to widgets, so the
    // constructor calls it after they are built.
    LoadOptions();
    CurrentFileName = kUntitled;
    Panel9->SetCaption(kUntitled);
    StatusBar1->SetPanelText(2, "Insertion");
    StatusBar1->SetPanelText(1, "");
    StatusBar1->SetPanelText(0, "1 : 1");
    Tools = orvane::ToolOptions();
    // Clearing the flag comes last, so the steps above leave the new document unmodified.
    SetModified(false);
}

void TForm105::FormActivate() {
    // Only the first activation clears the modified flag: later ones are
    // returns from dialogs, which must not forget unsaved changes.
    if (!activatedOnce_) {
        activatedOnce_ = true;
        StatusBar1->SetPanelText(1, "");
        SetModified(false);
    }
}

void TForm105::changeEvent(QEvent* event) {
    // Qt sends this event when the window loses activation as well as when it gains it; the second
    // test keeps only the gain.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
    QMainWindow::changeEvent(event);
}

bool TForm105::event(QEvent* event) {
    if (event->type() == QEvent::StatusTip) {
        // Tips of child widgets travel up to this window. An empty tip, sent when the mouse leaves
        // a widget, clears the hint panel.
        afficher_hint(static_cast<QStatusTipEvent*>(event)->tip());
        // The event stops here because QMainWindow would otherwise show the tip as a temporary
        // message over the status bar's panels.
        return true;
    }
    return QMainWindow::event(event);
}

// Sees the editor's events before the editor does. Returning true swallows a key; the other
// branches only refresh the status bar and let the event go on.
bool TForm105::eventFilter(QObject* watched, QEvent* event) {
    if (watched == SynEdit1 && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Other flags, such as the one for the numeric keypad, are masked out, so that the exact
        // comparison for Ctrl+Shift below is not upset by them.
        const Qt::KeyboardModifiers mods =
            key->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
        const int digit = BookmarkDigit(key);
        // Alt is refused because Windows reports AltGr as Ctrl+Alt, and typing a symbol with AltGr
        // must not jump to a bookmark. On a qwerty keyboard Ctrl+Shift+3 arrives as the number
        // sign, gives digit 3 and toggles bookmark 3.
        if (digit >= 0 && (mods & Qt::ControlModifier) && !(mods & Qt::AltModifier)) {
            if (mods & Qt::ShiftModifier)
                ToggleBookmark(digit);
            else
                GoToBookmark(digit);
            return true;
        }
        if (mods == (Qt::ControlModifier | Qt::ShiftModifier) &&
            (key->key() == Qt::Key_I || key->key() == Qt::Key_U)) {
            SynEdit1->SendScintilla(key->key() == Qt::Key_I ? QsciScintillaBase::SCI_TAB
                                                            : QsciScintillaBase::SCI_BACKTAB);
            return true;
        }
        // The filter runs before the editor handles the key, so the caret position read here is
        // still the old one. The cursor signal and the key release bring the panel up to date.
        SynEdit1KeyDown(key->key());
    } else if (watched == SynEdit1 && event->type() == QEvent::KeyRelease) {
        SynEdit1KeyUp();
    } else if (watched == SynEdit1->viewport() && event->type() == QEvent::MouseButtonPress) {
        // The editor is a scroll area whose mouse events arrive at its viewport, while key events
        // go to the control itself; hence the two different watched objects.
        SynEdit1MouseDown();
    } else if (watched == SynEdit1->viewport() && event->type() == QEvent::MouseButtonRelease) {
        SynEdit1MouseUp();
    }
    return QMainWindow::eventFilter(watched, event);
}

void TForm105::closeEvent(QCloseEvent* event) {
    // FormClose decides whether the window may go. When it returns false the event is ignored and
    // the window stays open.
    if (FormClose())
        event->accept();
    else
        event->ignore();
}

// ---------------------------------------------------------------------------
// Document state

bool TForm105::IsModified() const {
    // A changed look counts as a modification too, even when the text is as it was last saved.
    return SynEdit1->isModified() || lookModified_;
}

void TForm105::SetModified(bool modified) {
    // QScintilla can only clear its modified state and ignores a request to set it. With true it
    // is therefore lookModified_ below that makes IsModified answer yes.
    SynEdit1->setModified(modified);
    lookModified_ = modified;
    if (!modified) {
        // Lines changed since the last save now count as saved.
        int line = SynEdit1->markerFindNext(0, 1 << kChangedMarker);
        while (line >= 0) {
            SynEdit1->markerDelete(line, kChangedMarker);
            SynEdit1->markerAdd(line, kSavedMarker);
            line = SynEdit1->markerFindNext(line + 1, 1 << kChangedMarker);
        }
    }
}

void TForm105::SetText(const QString& text) {
    // Replacing the text also passes through SCN_MODIFIED, so the new lines get change marks until
    // SetModified(false) turns them into saved ones.
    SynEdit1->setText(text);
}

QStringList TForm105::Lines() const {
    return EditorLines(SynEdit1);
}

QString TForm105::StatusPanel(int index) const {
    return StatusBar1->PanelText(index);
}

bool TForm105::IsAvailable(const QAbstractButton* button) {
    // A property that was never set reads as false, so a button is unavailable until Enable has
    // said otherwise.
    return button->property("available").toBool();
}

void TForm105::Enable(QAbstractButton* button, bool enabled) {
    // The wish is stored apart from the visible state. If a button is enabled before its window
    // exists it stays grey, but the stored value lets ConnectWindowButton apply the wish later.
    button->setProperty("available", enabled);
    // A button whose window is not there yet stays disabled.
    button->setEnabled(enabled && button->property("opensWindow").toBool());
}

void TForm105::ConnectWindowButton(QAbstractButton* button, Handler handler) {
    // Call this once for each button, since a second call would connect the slot again and run it
    // twice per click.
    connect(button, &QAbstractButton::clicked, this, handler);
    button->setProperty("opensWindow", true);
    // Applies the stored state again now that opensWindow is true; a button that was not available
    // stays grey.
    Enable(button, IsAvailable(button));
}

void TForm105::EnableRunResults(bool enabled) {
    // The list type is written out because SpeedButton1 is a tool button and the other two are
    // push buttons; a plain braced list of mixed pointer types does not compile.
    for (QAbstractButton* b :
         std::initializer_list<QAbstractButton*>{SpeedButton1, BitBtn_don_res, BitBtn_don_sim})
        Enable(b, enabled);
}

void TForm105::MarkChangedLines(int position, int length, int linesAdded) {
    // The byte position from the notification is turned into a line number, counted from 0.
    const int first = static_cast<int>(
        SynEdit1->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, position));
    const int last = first + (linesAdded > 0 ? linesAdded : 0);
    Q_UNUSED(length);
    for (int line = first; line <= last && line < SynEdit1->lines(); ++line) {
        SynEdit1->markerDelete(line, kSavedMarker);
        // Scintilla stacks a marker that is added twice to a line, and markerDelete takes off one
        // copy at a time. The test keeps a single copy, which the loop in SetModified counts on.
        if (!(SynEdit1->markersAtLine(line) & (1 << kChangedMarker)))
            SynEdit1->markerAdd(line, kChangedMarker);
    }
}

void TForm105::ToggleBookmark(int number) {
    int line = 0, index = 0;
    SynEdit1->getCursorPosition(&line, &index);
    // The old line must be read before the marker is deleted, since the handle means nothing
    // afterwards. The handle is used instead of a stored line number because the marker moves with
    // its line when text is inserted above.
    const int current =
        bookmarkHandles_[number] >= 0 ? SynEdit1->markerLine(bookmarkHandles_[number]) : -1;
    if (bookmarkHandles_[number] >= 0) SynEdit1->markerDeleteHandle(bookmarkHandles_[number]);
    bookmarkHandles_[number] = -1;
    if (current != line) bookmarkHandles_[number] = SynEdit1->markerAdd(line, number);
}

void TForm105::GoToBookmark(int number) {
    if (bookmarkHandles_[number] < 0) return;
    const int line = SynEdit1->markerLine(bookmarkHandles_[number]);
    // The control answers -1 when it no longer holds the marker, and the caret then stays where it
    // is.
    if (line < 0) return;
    SynEdit1->setCursorPosition(line, 0);
    // The line may lie inside a folded block; this opens the fold so the caret can be seen.
    SynEdit1->ensureLineVisible(line);
}

void TForm105::UpdateCaretPanel() {
    StatusBar1->ShowCaret(SynEdit1);
}

void TForm105::SynEdit1Change() {
    if (IsModified()) StatusBar1->SetPanelText(1, "Modifié");
}

void TForm105::SynEdit1KeyDown(int key) {
    UpdateCaretPanel();
    if (key == Qt::Key_Insert) StatusBar1->ToggleTypingMode();
}

void TForm105::SynEdit1KeyUp() {
    UpdateCaretPanel();
}
void TForm105::SynEdit1MouseDown() {
    UpdateCaretPanel();
}
void TForm105::SynEdit1MouseUp() {
    UpdateCaretPanel();
}

void TForm105::afficher_hint(const QString& hint) {
    // For "Ouvrir|Ouvrir un fichier existant" the panel shows the text after the first bar. A hint
    // without a bar is shown whole.
    StatusBar1->SetPanelText(3, hint.contains('|') ? hint.section('|', 1) : hint);
}

void TForm105::Timer1Timer() {
    Panel4->SetCaption(QLocale().toString(QTime::currentTime(), "HH:mm:ss"));
}

void TForm105::Panel4Click() {
    // The timer itself is the record of whether the clock is shown, so no separate flag has to be
    // kept in step.
    if (Timer1->isActive()) {
        Timer1->stop();
        Panel4->SetCaption("Heure");
    } else {
        Timer1->start();
        // Shows the time at once; otherwise "Heure" would stay for another second, until the first
        // tick.
        Timer1Timer();
    }
}

// ---------------------------------------------------------------------------
// Edit commands and help

void TForm105::Copier1Click() {
    SynEdit1->copy();
}
void TForm105::Coller1Click() {
    SynEdit1->paste();
}
void TForm105::Couper1Click() {
    SynEdit1->cut();
}
void TForm105::SpeedButton18Click() {
    SynEdit1->copy();
}
void TForm105::SpeedButton19Click() {
    SynEdit1->paste();
}
void TForm105::SpeedButton20Click() {
    SynEdit1->cut();
}

void TForm105::Annuler1Click() {
    // Undo runs only while the document counts as modified, so right after SetModified(false) the
    // command does nothing until the next change.
    if (IsModified()) SynEdit1->undo();
}

void TForm105::Toutslectionner1Click() {
    SynEdit1->selectAll();
}

void TForm105::OpenHelp(const QString& relative) {
    // Commands().Under places the relative path under the installation root, and fromLocalFile
    // turns the result into a file address, escaping spaces and similar characters.
    dialogs_.OpenUrl(QUrl::fromLocalFile(Commands().Under(relative)));
}

void TForm105::aideClick() {
    OpenHelp("Lw_expose\\W\\Index.htm");
}
void TForm105::SpeedButton16Click() {
    OpenHelp("Lw_expose\\W\\Index.htm");
}
void TForm105::SpeedButton10Click() {
    OpenHelp("Lw_Expose\\Doc_generale\\index.htm");
}

QFont TForm105::TextFont() const {
    // The font is built from the options at each call, so a new size is picked up by the next
    // caller without anything to refresh here.
    return EditorFont(Options.fontSize);
}

bool TForm105::PrintText(QWidget* parent, const QString& jobTitle, const QFont& font,
                         const QColor& colour, const QString& heading, const QStringList& lines) {
    return PrintWithDialog(dialogs_, parent, jobTitle, font, colour, heading, lines);
}

void TForm105::ApplyLook() {
    const QColor paper = orvane::ColourFromValue(Options.background);
    const QColor pen = orvane::ColourFromValue(Options.pen);
    // The lexer gets the colours and font because, with a lexer set, the text is drawn from its
    // styles and not from the editor's own settings.
    Lexer->ApplyLook(paper, pen, TextFont());
    // The caret takes the pen colour, so it stands out from the background as well as the text
    // does.
    SynEdit1->setCaretForegroundColor(pen);
    SynEdit1->setMarginsFont(TextFont());
    // Styles the existing text again, so the new look also reaches what is already in the editor.
    SynEdit1->recolor();
}
