// The desktop's accessibility bus, which screen readers and other assistive programs use.
#pragma once

namespace wendro {

// Starts the accessibility bus of the session when it is not running yet, and has the
// toolkit's windows take part in it. Qt joins the bus only when it is there as the
// application object is made, so this comes first; without a session bus it does nothing.
void startAccessibilityBus();

}  // namespace wendro
