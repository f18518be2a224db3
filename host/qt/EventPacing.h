// When a yield of the run hands control to the toolkit's event processing.
#pragma once

#include <QElapsedTimer>

namespace wendro {

// A yield processes events when the windows have been asked for something that only the
// processing carries out (a window shown, moved, changed or repainted), and otherwise when a
// millisecond has passed since the last processing; in between it costs a reading of the
// clock. What the program causes is thus handled at the very yield it was before; what comes
// from outside (keys, clicks, the window system's answers) waits at most a millisecond more,
// as if it had come that much later.
class EventPacing {
 public:
  EventPacing() { m_clock.start(); }

  // Processing is due at the next yield.
  void dueNow() { m_dueAt = 0; }
  bool isDue() const { return m_clock.nsecsElapsed() >= m_dueAt; }
  // Events have just been processed.
  void processed() { m_dueAt = m_clock.nsecsElapsed() + kIntervalNanoseconds; }

 private:
  // Far below a frame (16 ms), so that Esc always stops a run within a frame.
  static constexpr qint64 kIntervalNanoseconds = 1'000'000;

  QElapsedTimer m_clock;
  qint64 m_dueAt = 0;  // on m_clock
};

}  // namespace wendro
