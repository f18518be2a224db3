// The picture window Pic: one picture in its self-sizing picture area.
#pragma once

#include <QImage>
#include <QWidget>

#include "host/qt/EventRelay.h"
#include "host/qt/FloatingWindow.h"

namespace wendro {

// The picture area PicArea: sized to the picture it holds; emptied, it keeps
// its size. A click on it, not on the frame around it, is a click on the
// picture window.
class PictureArea : public QWidget {
 public:
  PictureArea(QWidget* parent, const EventRelay& relay);
  void setPicture(const QImage& picture);
  const QImage& picture() const { return m_picture; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  const EventRelay& m_relay;
  QImage m_picture;
};

class PictureWindow : public FloatingWindow {
 public:
  explicit PictureWindow(const EventRelay& relay);
  // The area shows [picture] (a null picture empties it); when its size
  // changes, the window fits it.
  void setPicture(const QImage& picture);
  PictureArea& area() { return *m_area; }

 private:
  PictureArea* m_area;  // owned by the window
};

}  // namespace wendro
