/*
 * Shows presentation texts in a read-only pane beside a picture and a definition, with buttons
 * that open help pages or the main window. The texts go through LoadPresentation, which swaps the
 * pane's contents only after a successful read and remembers the last failure in lastProblem_.
 * Each time the window becomes active, FormActivate loads the presentation file again, replacing
 * the usage text if that was on show. Form105 has to be set from outside before the start button
 * does anything.
 */
#include "Unit27.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QUrl>
#include <QVBoxLayout>

#include "model/presentation_text.h"
#include "product_texts.h"
#include "widgets/icons.h"
#include "widgets/pictures.h"

namespace {

// Under the installation root.
const QString kPresentationFile = QStringLiteral("Lw_editeur/envw22.txt");
const QString kUseFile = QStringLiteral("Lw_editeur/demo2.txt");
const QString kSoftwarePages = QStringLiteral("Lw_expose/Orvane/index.htm");
const QString kGeneralHelp = QStringLiteral("Lw_expose/Doc_generale/index.htm");

} // namespace

Tform600::Tform600(const QString& installationRoot, orvane::Dialogs& dialogs, QWidget* parent)
    : QDialog(parent), paths_(installationRoot), dialogs_(dialogs) {
    setObjectName("form600");
    setWindowTitle(product::kName + " : apprendre les structures de données via le langage W.");
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    // BuildPanes comes first because both calls add to the same vertical layout: the panes end up
    // above the button bar.
    BuildPanes(outer);
    BuildButtons(outer);
    // Used once the window is restored, since it opens maximized.
    resize(1100, 720);
    setWindowState(Qt::WindowMaximized);
}

// The text pane on the left; the picture and the definition on the right.
void Tform600::BuildPanes(QBoxLayout* outer) {
    auto* row = new QHBoxLayout;
    row->setContentsMargins(10, 10, 10, 10);
    row->setSpacing(12);
    RichEdit1 = new QTextEdit(this);
    RichEdit1->setObjectName("RichEdit1");
    RichEdit1->setReadOnly(true);
    RichEdit1->setAcceptRichText(false);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    {
        QPalette palette = RichEdit1->palette();
        palette.setColor(QPalette::Base, QColor(0x12, 0x1e, 0x3a));
        palette.setColor(QPalette::Text, QColor(0xff, 0xe0, 0x40));
        RichEdit1->setPalette(palette);
        QFont font = RichEdit1->font();
        font.setBold(true);
        font.setPointSize(font.pointSize() + 2);
        RichEdit1->setFont(font);
    }
    row->addWidget(RichEdit1, 3);

    auto* right = new QVBoxLayout;
    right->setSpacing(10);
    Image1 = new PresentationPicture(PresentationPicture::Kind::Algorithm, this);
    right->addWidget(Image1, 1);
    Memo1 = new QTextEdit(this);
    Memo1->setObjectName("Memo1");
    Memo1->setReadOnly(true);
    // Escaping keeps angle brackets and ampersands in the texts from being read as HTML. The
    // three-argument arg replaces all markers in one pass, so a percent sign in one text can't be
    // taken for a later marker.
    Memo1->setHtml(QString("<p><b>%1</b> <i>(%2)</i></p><p>%3</p>")
                       .arg(product::kAlgorithmWord.toHtmlEscaped(),
                            product::kAlgorithmKind.toHtmlEscaped(),
                            product::kAlgorithmDefinition.toHtmlEscaped()));
    {
        QFont font = Memo1->font();
        font.setPointSize(font.pointSize() + 2);
        Memo1->setFont(font);
        QPalette palette = Memo1->palette();
        palette.setColor(QPalette::Base, QColor(0xfd, 0xfa, 0xf0));
        Memo1->setPalette(palette);
    }
    // Room for six lines plus 24 pixels: a line spacing of 20 gives 144. It is measured after the
    // font was enlarged; done earlier, it would use the smaller font.
    Memo1->setFixedHeight(Memo1->fontMetrics().lineSpacing() * 6 + 24);
    right->addWidget(Memo1);
    row->addLayout(right, 2);
    outer->addLayout(row, 1);
}

void Tform600::BuildButtons(QBoxLayout* outer) {
    auto* bar = new QFrame(this);
    bar->setObjectName("Panel1");
    bar->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(10, 6, 10, 6);
    layout->setSpacing(8);
    auto button = [bar](const QString& name, const QString& caption, const QString& hint) {
        auto* b = new QPushButton(caption, bar);
        b->setObjectName(name);
        if (!hint.isEmpty()) b->setToolTip(hint);
        b->setMinimumHeight(34);
        // Push buttons in a QDialog are auto-default unless told otherwise, so Return could press
        // one of them while focus is elsewhere.
        b->setAutoDefault(false);
        return b;
    };
    BitBtn4 = button("BitBtn4", "&Présentation", "Présentation de Orvane");
    BitBtn5 = button("BitBtn5", "&Utilisation", "Comment utiliser Orvane");
    Button5 = button("Button5", "&Exposé sur le logiciel.", "");
    BitBtn3 = button("BitBtn3", "&Commencer", "Lancer l'éditeur");
    BitBtn1 = button("BitBtn1", "&Aide", "Tout l'aide");
    BitBtn2 = button("BitBtn2", "&Quitter", "Revenir à l'écran précédent");
    BitBtn3->setIcon(orvane::GlyphIcon(orvane::Glyph::Start));
    BitBtn1->setIcon(orvane::GlyphIcon(orvane::Glyph::Help));
    BitBtn2->setIcon(orvane::GlyphIcon(orvane::Glyph::Quit));
    QFont bold = BitBtn3->font();
    bold.setBold(true);
    BitBtn3->setFont(bold);
    for (QPushButton* b : {BitBtn4, BitBtn5, Button5})
        layout->addWidget(b);
    layout->addStretch(1);
    for (QPushButton* b : {BitBtn3, BitBtn1, BitBtn2})
        layout->addWidget(b);
    connect(BitBtn4, &QPushButton::clicked, this, &Tform600::BitBtn4Click);
    connect(BitBtn5, &QPushButton::clicked, this, &Tform600::BitBtn5Click);
    connect(Button5, &QPushButton::clicked, this, &Tform600::Button5Click);
    connect(BitBtn3, &QPushButton::clicked, this, &Tform600::BitBtn3Click);
    connect(BitBtn1, &QPushButton::clicked, this, &Tform600::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &Tform600::BitBtn2Click);
    outer->addWidget(bar);
}

bool Tform600::LoadPresentation(const QString& relative, bool reportAgain) {
    QString problem;
    const std::optional<QString> text =
        orvane::LoadPresentationText(paths_.Under(relative), &problem);
    if (!text) {
        // With reportAgain false, a failure whose text matches lastProblem_ stays silent; a
        // different one is still shown. The button slots use the default, true, and report every
        // time.
        if (reportAgain || problem != lastProblem_) dialogs_.Error(this, problem);
        lastProblem_ = problem;
        return false;
    }
    // Forgetting the old failure lets the same one be reported again if it returns after a good
    // load.
    lastProblem_.clear();
    RichEdit1->setPlainText(*text);
    return true;
}

void Tform600::FormActivate() {
    // Reported once: the message box itself gives the activation back.
    LoadPresentation(kPresentationFile, false);
}

void Tform600::changeEvent(QEvent* event) {
    // ActivationChange comes on losing activation as well as on gaining it, so isActiveWindow
    // picks out the gain.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
    QDialog::changeEvent(event);
}

void Tform600::BitBtn4Click() {
    LoadPresentation(kPresentationFile);
    RichEdit1->setFocus();
}

void Tform600::BitBtn5Click() {
    // This text lasts until the window is next activated, when FormActivate puts the presentation
    // back.
    LoadPresentation(kUseFile);
    RichEdit1->setFocus();
}

void Tform600::Button5Click() {
    dialogs_.OpenUrl(QUrl::fromLocalFile(paths_.Under(kSoftwarePages)));
}

void Tform600::BitBtn3Click() {
    // Form105 starts null and isn't set by this class; without it the click does nothing.
    if (!Form105) return;
    dialogs_.ShowModalWindow(*Form105);
    // Back from the main window: this window is active again.
    FormActivate();
}

void Tform600::BitBtn1Click() {
    dialogs_.OpenUrl(QUrl::fromLocalFile(paths_.Under(kGeneralHelp)));
}

void Tform600::BitBtn2Click() {
    reject();
}
