// The pictures of the presentation windows, drawn at run time at the size of
// their place: data structures for the start window, the flow of a small
// algorithm for the environment window.
#pragma once

#include <QWidget>

class PresentationPicture : public QWidget {
    Q_OBJECT
  public:
    enum class Kind {
        Structures, // a stack, a list and a binary tree
        Algorithm   // the flow of Euclid's algorithm
    };
    explicit PresentationPicture(Kind kind, QWidget* parent = nullptr);
    Kind Shows() const { return kind_; }
    QSize sizeHint() const override { return {420, 320}; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Kind kind_;
};
