// The picture window Pic: one picture in its self-sizing picture area.
#include "host/qt/PictureWindow.h"

#include <QMouseEvent>
#include <QPainter>

namespace wendro {
namespace {

constexpr BoundsTwips kDesignBounds = {4860, 2085, 3315, 1320};
constexpr BoundsTwips kAreaTwips = {0, 0, 3315, 1305};

}  // namespace

PictureArea::PictureArea(QWidget* parent, const EventRelay& relay)
    : QWidget(parent), m_relay(relay) {
  // Qt fills the background before paintEvent, which wipes the old picture once the area is
  // emptied.
  setAutoFillBackground(true);
}

void PictureArea::setPicture(const QImage& picture) {
  m_picture = picture;
  // A null image measures 0 by 0, so resizing to it would collapse the area.
  if (!picture.isNull()) resize(picture.size());
  // A picture of the same size causes no resize, so the repaint is asked for here.
  update();
}

void PictureArea::paintEvent(QPaintEvent*) {
  if (m_picture.isNull()) return;
  QPainter painter(this);
  painter.drawImage(QPoint(0, 0), m_picture);
}

void PictureArea::mouseReleaseEvent(QMouseEvent* event) {
  // The widget that took the press also gets the release, even with the pointer outside it; that
  // is no click.
  if (rect().contains(event->position().toPoint())) m_relay.clicked(WindowId::Picture);
}

// A double click sets the window clicked, as a click does.
void PictureArea::mouseDoubleClickEvent(QMouseEvent*) { m_relay.clicked(WindowId::Picture); }

PictureWindow::PictureWindow(const EventRelay& relay)
    : FloatingWindow(kDesignBounds, relay), m_area(new PictureArea(this, relay)) {
  m_area->setGeometry(QRect(insideOrigin(), pixelsFromTwips(kAreaTwips).size()));
}

void PictureWindow::setPicture(const QImage& picture) {
  // Taken first, as the area resizes itself inside setPicture.
  const QSize before = m_area->size();
  m_area->setPicture(picture);
  if (m_area->size() != before) fitTo(m_area->size());
}

}  // namespace wendro
