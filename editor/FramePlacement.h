// Where EDITFORM stands: the place its settings keep put on the screen once the window manager
// tells the frame's size, and taken back for the settings.
#pragma once

#include <QMargins>
#include <QRect>
#include <optional>

#include "editor/Settings.h"

class QWidget;

namespace wendro {

class FramePlacement {
 public:
  explicit FramePlacement(QWidget& window) : m_window(window) {}

  // Puts the window's frame at the position and size of [saved] (twips); a place on no screen
  // of this display becomes the default position on the primary screen.
  void place(const EditorSettings& saved);
  // Sets the window state of [windowState] (0 normal, 1 minimised, 2 maximised) once the frame
  // stands at its place, so that a maximised window keeps its normal bounds.
  void setState(int windowState);
  // The place to save in [settings]: the window state, and the position and size of the
  // normal frame (the one a maximised or minimised window goes back to). The values placed are
  // kept while the window stays where they put it, so that twips rounded to pixels do not
  // drift from one start to the next.
  void takePlace(EditorSettings& settings) const;

 private:
  // Puts the inside where the frame around it stands at the place wanted, as far as the
  // frame's size is known now.
  void putFrame(const QMargins& frame);
  // Looks again for the frame's size until the window manager tells it.
  void checkFrame();
  void applyState();

  QWidget& m_window;
  EditorSettings m_saved;       // the place as put on the screen
  QRect m_wantedFrame;          // where the frame is to stand, in pixels
  QRect m_placed;               // where the inside was put then
  QMargins m_frame;             // what the normal frame adds around the inside, as far as known
  bool m_framePending = false;  // the frame's size is still looked for
  std::optional<Qt::WindowState> m_pendingState;  // set once the frame is at its place
  int m_frameChecks = 0;                          // looks left for the frame's size
  static constexpr int kFrameChecks = 150;
  static constexpr int kFrameCheckMilliseconds = 20;
};

}  // namespace wendro
