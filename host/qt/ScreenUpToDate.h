// The screen brought up to date before the run waits, and kept so while it sleeps.
#pragma once

#include <QDeadlineTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace wendro {

// Watches every window of the program being shown or changing its state (the stage, a text
// window, the editor minimised for a run), so that a wait can see them on the screen first.
class ScreenUpToDate : public QObject {
 public:
  ScreenUpToDate();

  // Waits until each window shown or changed since the last call is on the screen as asked (a
  // window manager maps a window shown, and takes one minimised off the screen, some time
  // after it was asked), for a second at most, and has the repaints asked for carried out
  // and handed to the window system. Only the window system's own events are handled: the
  // user's keys and clicks stay queued for the run's next yield.
  void bringUpToDate();

  // Until [end]: the window system's events and the repaints they ask for go on being
  // handled in short slices of sleep, the user's input staying queued, so that the windows
  // stay seen (uncovered, mapped, minimised) while the run sleeps.
  static void keepUpToDate(const QDeadlineTimer& end);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QList<QPointer<QWidget>> m_changed;  // since the last bringing up to date
};

}  // namespace wendro
