/*
 * Builds the start window as a stack of bands in one vertical layout and sends its button clicks
 * to three slots. The constructor creates the bands from top to bottom, and the middle one takes
 * the spare height. Two of the slots open other windows through the shared dialogs_ object. Those
 * windows do not exist yet when this one is constructed, so their pointers stay null until
 * EditorWindows fills them in, and the slots test them first.
 */
#include "menad.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "Unit27.h"
#include "product_texts.h"
#include "unit_form2.h"
#include "widgets/dialog_parts.h"
#include "widgets/icons.h"
#include "widgets/panels.h"
#include "widgets/pictures.h"

namespace {

// The parent owns the returned widget; the caller still has to place it in a layout.
QTextEdit* ReadOnlyText(QWidget* parent, const QString& name) {
    auto* text = new QTextEdit(parent);
    text->setObjectName(name);
    text->setReadOnly(true);
    text->setFrameShape(QFrame::StyledPanel);
    return text;
}

QPushButton* Button(QWidget* parent, const QString& name, const QString& caption,
                    orvane::Glyph glyph) {
    auto* button = new QPushButton(orvane::GlyphIcon(glyph), caption, parent);
    button->setObjectName(name);
    return button;
}

} // namespace

// Qt::Window keeps this a separate top-level window even when a parent is given. The Build calls
// each append to outer, so their order is the order on screen. The 1100 by 720 size is the one
// used when the user leaves the maximised state.
Tform1::Tform1(orvane::Dialogs& dialogs, QWidget* parent)
    : QWidget(parent, Qt::Window), dialogs_(dialogs) {
    setObjectName("form1");
    setWindowTitle("O  R  V  A  N  E   II  +      -----       Dernière révision : 19/07/2022");
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    BuildBanner(outer);
    BuildTitles(outer);
    BuildMiddle(outer);
    BuildNote(outer);
    resize(1100, 720);
    setWindowState(Qt::WindowMaximized);
}

// The team, with "&A propos" and "&Quitter", on blue.
void Tform1::BuildBanner(QBoxLayout* outer) {
    Panel1 = new TPanel("Panel1", this);
    Panel1->SetColours(QColor(0x10, 0x2a, 0x80), Qt::white);
    Panel1->SetBoldCaption(2);
    Panel1->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Panel1->SetCaption(product::kBanner);
    Panel1->setMinimumHeight(48);
    BitBtn2 = Button(Panel1, "BitBtn2", "&A propos", orvane::Glyph::Help);
    BitBtn1 = Button(Panel1, "BitBtn1", "&Quitter", orvane::Glyph::Quit);
    Panel1->AddRight(BitBtn2);
    Panel1->AddRight(BitBtn1);
    connect(BitBtn1, &QPushButton::clicked, this, &Tform1::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &Tform1::BitBtn2Click);
    outer->addWidget(Panel1);
}

// What the product is about, and its name in large letters.
void Tform1::BuildTitles(QBoxLayout* outer) {
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    Panel2 = new TPanel("Panel2", this);
    Panel2->SetCaption("Apprendre les structures de données via le langage W  ");
    Panel3 = new TPanel("Panel3", this);
    Panel3->SetCaption("Traduction automatique vers les langages PASCAL et C  ");
    // Both panels get the same colours and a stretch of 1, so they share the width of the row
    // equally.
    for (TPanel* panel : {Panel2, Panel3}) {
        panel->SetColours(QColor(0x0b, 0x5d, 0x6b), QColor(0xff, 0xf0, 0x9a));
        panel->SetBoldCaption(3);
        panel->setMinimumHeight(44);
        row->addWidget(panel, 1);
    }
    outer->addLayout(row);

    Panel4 = new TPanel("Panel4", this);
    Panel4->SetCaption("O  R  V  A  N  E  -  I  I  +");
    Panel4->SetColours(QColor(0xf4, 0xf7, 0xfc), QColor(0x10, 0x2a, 0x80));
    // The label's font is copied, changed and set back; changing the copy alone would have no
    // effect on the label.
    QFont large = Panel4->Label()->font();
    large.setBold(true);
    large.setPointSize(30);
    Panel4->Label()->setFont(large);
    Panel4->setMinimumHeight(80);
    outer->addWidget(Panel4);
}

// The presentation on the left; the picture and "&Démarrer" on the right.
void Tform1::BuildMiddle(QBoxLayout* outer) {
    auto* row = new QHBoxLayout;
    row->setContentsMargins(12, 12, 12, 12);
    row->setSpacing(16);
    Memo1 = ReadOnlyText(this, "Memo1");
    QString html;
    // The paragraphs are plain text, so they are escaped before being wrapped in tags; a "<" or
    // "&" in them shows as typed.
    for (const QString& paragraph : product::kPresentation)
        html += "<p style=\"margin-bottom:10px\">" + paragraph.toHtmlEscaped() + "</p>";
    Memo1->setHtml(html);
    QFont text = Memo1->font();
    text.setPointSize(text.pointSize() + 3);
    Memo1->setFont(text);
    // The stretch of 3 here against 2 for the right-hand column gives the text about three fifths
    // of the width.
    row->addWidget(Memo1, 3);

    auto* right = new QVBoxLayout;
    Image1 = new PresentationPicture(PresentationPicture::Kind::Structures, this);
    right->addWidget(Image1, 1);
    Demarrer = Button(this, "Demarrer", "&Démarrer", orvane::Glyph::Start);
    Demarrer->setToolTip("Démarrer l'application");
    Demarrer->setIconSize(QSize(28, 28));
    QFont big = Demarrer->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 5);
    Demarrer->setFont(big);
    Demarrer->setMinimumHeight(56);
    Demarrer->setDefault(true);
    connect(Demarrer, &QPushButton::clicked, this, &Tform1::DemarrerClick);
    right->addWidget(Demarrer);
    row->addLayout(right, 2);
    // This is the only row added to outer with a stretch, so extra window height goes to the text
    // and the picture.
    outer->addLayout(row, 1);
}

// Suggestions are welcome, and where to send them.
void Tform1::BuildNote(QBoxLayout* outer) {
    Memo2 = ReadOnlyText(this, "Memo2");
    orvane::SetCentredLines(
        Memo2, {"Nous serons très ravis de recevoir toutes les suggestions et critiques nous ",
                "permettront d'améliorer les prochaines versions de ce produit.",
                product::kTeam + "  -  " + product::kContact});
    Memo2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scroll bar is off, so the fixed height must hold the whole text: three lines plus 16
    // pixels for the borders. With a line spacing of 18 that is 70 pixels. A fourth line in the
    // list above needs a larger factor here.
    Memo2->setFixedHeight(Memo2->fontMetrics().lineSpacing() * 3 + 16);
    QPalette palette = Memo2->palette();
    palette.setColor(QPalette::Base, QColor(0xff, 0xfb, 0xe6));
    Memo2->setPalette(palette);
    auto* box = new QHBoxLayout;
    box->setContentsMargins(12, 0, 12, 12);
    box->addWidget(Memo2);
    outer->addLayout(box);
}

void Tform1::DemarrerClick() {
    // Form600 is null until EditorWindows has joined the windows; a click before that does
    // nothing.
    if (Form600) dialogs_.ShowModal(*Form600);
}

void Tform1::BitBtn1Click() {
    // The start window is the application's main window: closing it ends
    // the program.
    close();
}

void Tform1::BitBtn2Click() {
    // The same rule holds for Form2, which is also set after construction.
    if (Form2) dialogs_.ShowModal(*Form2);
}
