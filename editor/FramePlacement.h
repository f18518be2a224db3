// Where EDITFORM stands: the place its settings keep put on the screen once the window manager
// tells the frame's size, and taken back for the settings.
#pragma once

#include <QRect>

#include "editor/Settings.h"

class QWidget;

namespace wendro {

class FramePlacement {
 public:
  explicit FramePlacement(QWidget& window) : m_window(window) {}

  // Puts the window's frame at the position and size of [saved] (twips); a place on no screen
  // of this display becomes the default position on the primary screen.
  void place(const EditorSettings& saved);
  // Sets the window state of [windowState] (0 normal, 1 minimised, 2 maximised); after the
  // place, so that a maximised window keeps its normal bounds.
  void setState(int windowState);
  // The place to save in [settings]: the window state, and the position and size of the frame.
  // The values placed are kept while the window stays where they put it, so that twips rounded
  // to pixels do not drift from one start to the next.
  void takePlace(EditorSettings& settings) const;

 private:
  // Puts the frame at [outer] (pixels), [frame] being what the frame adds to the inside as far
  // as it is known.
  void placeFrame(const QRect& outer, QSize frame);
  void correctFrame();

  QWidget& m_window;
  EditorSettings m_saved;  // the place as put on the screen
  QRect m_placed;          // where the window was put then
  QRect m_wantedFrame;     // the frame asked for, until its size is known
  int m_frameChecks = 0;   // looks left for the frame's size
  static constexpr int kFrameChecks = 50;
  static constexpr int kFrameCheckMilliseconds = 20;
};

}  // namespace wendro
