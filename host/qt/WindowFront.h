// Showing a top-level window in front of the others.
#pragma once

class QWidget;

namespace wendro {

// Shows [window], raises it and gives it the keyboard. Platforms without a
// window stack (the off-screen one) only show it.
void showInFront(QWidget& window);

}  // namespace wendro
