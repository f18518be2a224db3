// The screen brought up to date before the run waits.
#include "host/qt/ScreenUpToDate.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QThread>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace wendro {
namespace {

// How long a window that was shown may take to reach the screen.
constexpr int kShowingMilliseconds = 1000;
// The longest sleep between two passes over the window system's events.
constexpr qint64 kSliceMilliseconds = 5;

void handleWindowSystemEvents() {
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// The user's input held back by the passes above is looked at again only when the event loop
// is next woken (on X11 it waits beside the window system's queue): woken now, the next full
// pass of events takes it in, even when the window system sends nothing more.
void handOnHeldInput() {
  if (QAbstractEventDispatcher* dispatcher = QCoreApplication::eventDispatcher()) {
    dispatcher->wakeUp();
  }
}

// Whether a window of [windows] is shown but not yet on the screen.
bool windowOnTheWay(const QWidgetList& windows) {
  return std::any_of(windows.begin(), windows.end(), [](const QWidget* window) {
    return window->isVisible() && !window->isMinimized() && window->windowHandle() &&
           !window->windowHandle()->isExposed();
  });
}

}  // namespace

void bringScreenUpToDate(const QWidgetList& shown) {
  const QDeadlineTimer bound(kShowingMilliseconds);
  handleWindowSystemEvents();
  while (windowOnTheWay(shown) && !bound.hasExpired()) {
    QThread::msleep(1);
    handleWindowSystemEvents();
  }
  // The repaints that the windows' exposure asked for.
  handleWindowSystemEvents();
  handOnHeldInput();
}

void keepScreenUpToDate(const QDeadlineTimer& end) {
  for (qint64 left = end.remainingTime(); left > 0; left = end.remainingTime()) {
    QThread::msleep(static_cast<unsigned long>(std::min(left, kSliceMilliseconds)));
    handleWindowSystemEvents();
  }
  handOnHeldInput();
}

}  // namespace wendro
