// Small controls shared by the Editor's windows: a panel with a caption
// (and room for buttons at its ends) and a status bar of fixed panels.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QStatusBar>
#include <QVector>

class QHBoxLayout;
class QsciScintilla;

class TPanel : public QFrame {
    Q_OBJECT
  public:
    explicit TPanel(const QString& name, QWidget* parent = nullptr);
    QString Caption() const { return label_->text(); }
    void SetCaption(const QString& caption) { label_->setText(caption); }
    void SetColours(const QColor& background, const QColor& text);
    void SetAlignment(Qt::Alignment alignment) { label_->setAlignment(alignment); }
    // A bold caption, larger by the given points.
    void SetBoldCaption(int larger = 0);
    QLabel* Label() const { return label_; }
    // Widgets placed before and after the caption.
    void AddLeft(QWidget* widget);
    void AddRight(QWidget* widget);

  signals:
    void clicked();

  protected:
    void mousePressEvent(QMouseEvent* event) override;

  private:
    QLabel* label_;
    QHBoxLayout* layout_;
};

class TStatusBar : public QStatusBar {
    Q_OBJECT
  public:
    // One panel per width; the last one takes the room left.
    TStatusBar(const QString& name, const QVector<int>& widths, QWidget* parent = nullptr);
    QString PanelText(int index) const;
    void SetPanelText(int index, const QString& text);

    // The panels of a text window: 0 the caret of its editor as
    // "line : column", 2 the typing mode, "Insertion" or "Remplacement".
    void ShowCaret(const QsciScintilla* editor);
    void ToggleTypingMode();

  private:
    QVector<QLabel*> panels_;
};
