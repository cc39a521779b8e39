/*
 * Builds a caption panel and a status bar out of QLabel widgets. The panel keeps its label in a
 * horizontal layout, where the label takes the spare width and added widgets sit at either end;
 * the status bar makes one label per given width and reaches it by index. An index outside the
 * panels reads as empty text and is ignored on writing, so the caret and typing-mode helpers
 * change nothing on a bar with too few panels.
 */
#include "panels.h"

#include <Qsci/qsciscintilla.h>

#include <QHBoxLayout>
#include <QMouseEvent>

TPanel::TPanel(const QString& name, QWidget* parent) : QFrame(parent) {
    setObjectName(name);
    setFrameShape(QFrame::StyledPanel);
    label_ = new QLabel(this);
    label_->setObjectName(name + "_caption");
    label_->setAlignment(Qt::AlignCenter);
    layout_ = new QHBoxLayout(this);
    layout_->setContentsMargins(4, 2, 4, 2);
    layout_->addWidget(label_, 1);
}

void TPanel::SetColours(const QColor& background, const QColor& text) {
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, background);
    p.setColor(QPalette::WindowText, text);
    setPalette(p);
    label_->setPalette(p);
}

void TPanel::AddLeft(QWidget* widget) {
    // Each new widget goes to the very front, so the last one added stands leftmost.
    layout_->insertWidget(0, widget);
}

void TPanel::AddRight(QWidget* widget) {
    layout_->addWidget(widget);
}

void TPanel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit clicked();
    QFrame::mousePressEvent(event);
}

void TPanel::SetBoldCaption(int larger) {
    QFont font = label_->font();
    font.setBold(true);
    // The increase is relative to the current size, so calls add up: 10 points with larger = 2
    // gives 12, and a second such call 14.
    if (larger != 0) font.setPointSize(font.pointSize() + larger);
    label_->setFont(font);
}

TStatusBar::TStatusBar(const QString& name, const QVector<int>& widths, QWidget* parent)
    : QStatusBar(parent) {
    setObjectName(name);
    setSizeGripEnabled(false);
    for (int i = 0; i < widths.size(); ++i) {
        auto* panel = new QLabel(this);
        panel->setObjectName(QString("%1_panel%2").arg(name).arg(i));
        panel->setFrameShape(QFrame::StyledPanel);
        panel->setFrameShadow(QFrame::Sunken);
        panel->setIndent(4);
        const bool last = i + 1 == widths.size();
        if (last)
            panel->setMinimumWidth(widths[i]);
        else
            panel->setFixedWidth(widths[i]);
        addPermanentWidget(panel, last ? 1 : 0);
        panels_.push_back(panel);
    }
}

QString TStatusBar::PanelText(int index) const {
    return index >= 0 && index < panels_.size() ? panels_[index]->text() : QString();
}

void TStatusBar::SetPanelText(int index, const QString& text) {
    if (index >= 0 && index < panels_.size()) panels_[index]->setText(text);
}

void TStatusBar::ShowCaret(const QsciScintilla* editor) {
    int line = 0, index = 0;
    editor->getCursorPosition(&line, &index);
    // QScintilla counts lines and columns from 0, so a caret at the very start shows as "1 : 1".
    SetPanelText(0, QString("%1 : %2").arg(line + 1).arg(index + 1));
}

void TStatusBar::ToggleTypingMode() {
    // Any text other than "Insertion", an empty panel included, turns into "Insertion". Only the
    // label changes here, not the mode of an editor.
    SetPanelText(2, PanelText(2) == "Insertion" ? "Remplacement" : "Insertion");
}
