// The stage: the frameless full-screen window that programs draw on.
#pragma once

#include <QColor>
#include <QElapsedTimer>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QRegion>
#include <QTimer>
#include <QWidget>

#include "host/Host.h"
#include "host/qt/EventRelay.h"

namespace wendro {

// Draws in pixels with a one-pixel solid pen and without anti-aliasing.
//
// Two pictures stand for what the platform keeps: the persistent picture,
// from which the window is repainted, and the screen picture, which holds
// what was drawn on the shown stage while persistent drawing was off. With
// persistent drawing off, drawing on a hidden stage is lost, and hiding the
// stage loses what only the screen held. Switching persistent drawing on
// keeps what the screen shows; switching it off keeps the persistent picture
// as what a repaint restores.
class StageWindow : public QWidget {
 public:
  explicit StageWindow(const EventRelay& relay);

  // Placement. Changing the state of a hidden stage does not show it.
  void setState(WindowState state);
  WindowState state() const { return m_state; }
  void moveNormalBounds(QPoint topLeft);
  void setNormalWidth(int width);
  void setNormalHeight(int height);
  void showInFront();
  void hideStage();

  // Paints at once what was drawn since the last repaint, for the moments
  // when the run is about to wait without handling events.
  void paintPending();

  // Drawing; coordinates are stage pixels.
  void drawLine(PointF from, PointF to, QColor colour);
  void drawBox(PointF corner, PointF opposite, QColor colour);
  void drawCircle(PointF centre, double radius, QColor colour);
  void pointInBackColour(PointF point);
  void printText(const QString& text);
  void paintPicture(const QImage& picture, PointF topLeft);
  PointF currentPosition() const { return m_position; }

  void setBackColour(QColor colour);
  void setTextColour(QColor colour) { m_textColour = colour; }
  void setFontName(const QString& name);
  // A size outside what a font can have throws the toolkit's failure.
  void setFontSize(double points);
  void setPersistentDrawing(bool on);

  // What the stage shows, at the size of its inside; a hidden stage gives
  // what showing it would show.
  QImage picture() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Paints with [paint] where drawing goes now; [area] gives what it may
  // touch, asked only when the stage is shown and needs repainting there.
  template <typename Area, typename Paint>
  void draw(Area&& area, Paint&& paint);
  const QImage& shownPicture() const { return m_screenHeld ? m_screen : m_persistent; }
  // Asks for [area] to be repainted: at once when the last repaint is a
  // frame ago, else together with what follows when the frame is over, so
  // that a long run of drawing statements reaches the screen once a frame
  // instead of once a statement.
  void repaintSoon(const QRegion& area);
  void repaintPending();
  void applyState();
  void ensureCanvas(QSize size);
  QSize insideSize() const;

  const EventRelay& m_relay;
  WindowState m_state = WindowState::Maximised;
  QRect m_normalBounds;
  QImage m_persistent;
  QImage m_screen;
  bool m_screenHeld = false;  // the screen shows m_screen rather than m_persistent
  bool m_persistentDrawing = false;
  QColor m_backColour = Qt::black;
  QColor m_textColour;
  QFont m_font;
  PointF m_position;
  QRegion m_pendingRepaint;      // drawn since the last repaint
  QElapsedTimer m_sinceRepaint;  // since the last repaint was asked for
  QTimer m_repaintTimer;         // ends the frame of the pending repaint
};

}  // namespace wendro
