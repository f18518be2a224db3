// The screen brought up to date before the run waits.
#include "host/qt/ScreenUpToDate.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QThread>
#include <QWindow>
#include <algorithm>

namespace wendro {
namespace {

// How long a window may take to reach the screen as asked.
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

// Whether [window] is not yet on the screen as asked: shown and not there yet, or minimised
// and still there. Off-screen windows are never taken off the screen.
bool onTheWay(const QWidget* window) {
  static const bool minimisingHides = QGuiApplication::platformName() != QLatin1String("offscreen");
  const QWindow* handle = window ? window->windowHandle() : nullptr;
  if (!handle || !window->isVisible()) return false;
  if (window->isMinimized()) return minimisingHides && handle->isExposed();
  return !handle->isExposed();
}

}  // namespace

ScreenUpToDate::ScreenUpToDate() {
  if (QCoreApplication* application = QCoreApplication::instance()) {
    application->installEventFilter(this);
  }
}

bool ScreenUpToDate::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if ((type == QEvent::Show || type == QEvent::WindowStateChange) && watched->isWidgetType()) {
    auto* window = static_cast<QWidget*>(watched);
    if (window->isWindow() && !m_changed.contains(window)) {
      m_changed.removeAll(nullptr);
      m_changed.append(window);
    }
  }
  return false;
}

void ScreenUpToDate::bringUpToDate() {
  const QDeadlineTimer bound(kShowingMilliseconds);
  auto waiting = [this] { return std::any_of(m_changed.begin(), m_changed.end(), onTheWay); };
  handleWindowSystemEvents();
  while (waiting() && !bound.hasExpired()) {
    QThread::msleep(1);
    handleWindowSystemEvents();
  }
  m_changed.clear();
  // The repaints that the windows' exposure asked for.
  handleWindowSystemEvents();
  handOnHeldInput();
}

void ScreenUpToDate::keepUpToDate(const QDeadlineTimer& end) {
  for (qint64 left = end.remainingTime(); left > 0; left = end.remainingTime()) {
    QThread::msleep(static_cast<unsigned long>(std::min(left, kSliceMilliseconds)));
    handleWindowSystemEvents();
  }
  handOnHeldInput();
}

}  // namespace wendro
