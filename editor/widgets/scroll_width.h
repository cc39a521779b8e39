// The horizontal scroll range of an editor control follows its longest line,
// down as well as up: the scroll bar goes away with the long line that needed
// it.
#pragma once

#include <QObject>

class QsciScintilla;

class ScrollWidthTracker : public QObject {
    Q_OBJECT
  public:
    // Owned by the editor.
    explicit ScrollWidthTracker(QsciScintilla* editor);

    // Sets the scroll range from the widest line now.
    void Update();

  private:
    void Changed(int position, int type, int linesAdded);
    int LineColumns(int line) const;

    QsciScintilla* editor_;
    int widest_ = 0;       // columns of the widest line
    bool pending_ = false; // a full measure is due
};
