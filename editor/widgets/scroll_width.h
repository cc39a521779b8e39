// The horizontal scroll range of an editor control follows its longest line,
// down as well as up: the scroll bar goes away with the long line that needed
// it. Each change measures only the lines it touches.
#pragma once

#include <QObject>

class QsciScintilla;

class ScrollWidthTracker : public QObject {
    Q_OBJECT
  public:
    // Owned by the editor.
    explicit ScrollWidthTracker(QsciScintilla* editor);

    // Measures every line again (after a change of font, say).
    void Update();
    // Columns of the widest line.
    int Widest() const { return widest_; }

  private:
    void Changed(int position, int type, int length, int linesAdded);
    int LineColumns(int line) const;
    int Line(int position) const;
    void SetScrollWidth();

    QsciScintilla* editor_;
    int widest_ = 0;      // columns of the widest line
    int widestLines_ = 0; // how many lines are that wide
};
