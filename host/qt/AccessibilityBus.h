// The desktop's accessibility bus, which screen readers and other assistive programs use.
#pragma once

namespace wendro {

// Starts the accessibility bus of the session when it is not running yet, and has the
// toolkit's windows take part in it. Qt joins the bus only when it is there as the
// application object is made, so this comes first; without a session bus it does nothing.
void startAccessibilityBus();

// For a program without menus, once the application object is made: the toolkit's
// accessibility bridge is made now, which asks the session bus whether assistive programs are
// wanted and joins the accessibility bus only when they are. Without a session bus the
// toolkit would have one launched for the display (dbus-launch): for that one question it is
// told that there is none.
void joinAccessibilityWhenWanted();

}  // namespace wendro
