// The screen brought up to date before the run waits, and kept so while it sleeps.
#pragma once

#include <QDeadlineTimer>
#include <QWidgetList>

namespace wendro {

// Waits until every window of [shown] that is still shown is on the screen (a window manager
// maps and exposes a window some time after it was shown), for a second at most, and has the
// repaints asked for carried out and handed to the window system. Only the window system's
// own events are handled: the user's keys and clicks stay queued for the run's next yield.
void bringScreenUpToDate(const QWidgetList& shown);

// Until [end]: the window system's events and the repaints they ask for go on being handled
// in short slices of sleep, the user's input staying queued, so that the windows stay seen
// (uncovered, mapped, minimised) while the run sleeps.
void keepScreenUpToDate(const QDeadlineTimer& end);

}  // namespace wendro
