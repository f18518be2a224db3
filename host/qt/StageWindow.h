// The stage: the frameless full-screen window that programs draw on.
#pragma once

#include <QColor>
#include <QElapsedTimer>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QTimer>
#include <QWidget>

#include "host/qt/EventPacing.h"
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
//
// A painter stays open on the picture that drawing goes to, from one drawing statement to the
// next; it is closed before anything reads, copies, fills or replaces a picture. Lines are
// written into the picture directly.
class StageWindow : public QWidget {
 public:
  StageWindow(const EventRelay& relay, EventPacing& pacing);

  // Placement. Changing the state of a hidden stage does not show it.
  void setState(WindowState state);
  WindowState state() const { return m_state; }
  void moveNormalBounds(QPoint topLeft);
  void setNormalWidth(int width);
  void setNormalHeight(int height);
  void showInFront();
  void hideStage();

  // Asks at once for the repaint of what was drawn since the last one, rather
  // than when its frame is over: the run is about to wait.
  void repaintNow();
  // Asks for the repaint of what was drawn when its frame is over: at a yield, which
  // may come before the frame's timer is handled.
  void repaintWhenDue();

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
  // Closed by the window manager: hidden, and the run asked to stop.
  void closeEvent(QCloseEvent* event) override;

 private:
  // The picture that drawing goes to now; null when drawing is lost (a
  // hidden stage without persistent drawing).
  QImage* drawingTarget();
  // Paints with [paint] where drawing goes now, with the painter kept open on
  // it; [area] gives what it may touch, asked only when the stage is shown.
  template <typename Area, typename Paint>
  void draw(Area&& area, Paint&& paint);
  QPainter& painterOn(QImage& target);
  // Ends the painter, so that the pictures may be read, copied or replaced.
  void closePainter() const;
  const QImage& shownPicture() const { return m_screenHeld ? m_screen : m_persistent; }
  // Asks for [area] to be repainted: at once when the last repaint is a
  // frame ago, else together with what follows when the frame is over, so
  // that a long run of drawing statements reaches the screen once a frame
  // instead of once a statement.
  void repaintSoon(const QRect& area);
  void repaintPending();
  void repaintAll();
  void applyState();
  void ensureCanvas(QSize size);
  QSize insideSize() const;

  const EventRelay& m_relay;
  EventPacing& m_pacing;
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
  // Open on m_persistent or m_screen between drawing statements; after the
  // pictures, so that it ends before they go.
  mutable QPainter m_painter;
  // Holds what was drawn since the last repaint. One rectangle rather than
  // the exact region: repainting more of the stage shows the same pixels, and
  // the rectangle costs nothing per statement.
  QRect m_pendingRepaint;
  QElapsedTimer m_sinceRepaint;  // since the last repaint was asked for
  QTimer m_repaintTimer;         // ends the frame of the pending repaint
};

}  // namespace wendro
