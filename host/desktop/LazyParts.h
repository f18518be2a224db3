// Host parts that load the windowed part and the sound part only when a request first needs
// them: a program that never opens a window, shows a box or plays a sound starts and ends
// without loading the toolkit or the sound libraries.
#pragma once

#include <memory>
#include <string>

#include "host/GuiParts.h"
#include "host/desktop/PartNotices.h"

namespace wendro {

// Opens the windowed part once, on the first request that needs it. Without a display (and
// not headless) the program cannot go on: it says so on standard error and ends with status 2.
// Nor can it when the part cannot be loaded: [notices] tell why, and it ends with status 1,
// as after a failure that stops a run.
class GuiLoader {
 public:
  // [open]: the entry linked into the program, or null to load it from its shared object.
  GuiLoader(OpenGui open, GuiStart start, PartNotices* notices = nullptr)
      : m_open(open), m_start(std::move(start)), m_notices(notices) {}
  ~GuiLoader();

  bool isOpen() const { return m_parts != nullptr; }
  GuiParts& parts();
  // Paints what waits for its repaint, when the windowed part is open.
  void paintPending() {
    if (m_parts) m_parts->paintPending();
  }

 private:
  OpenGui m_open;
  GuiStart m_start;
  PartNotices* m_notices;
  GuiParts* m_parts = nullptr;
};

// The output windows: requests about windows that cannot exist yet are answered without
// loading anything; the others load the windowed part.
class LazyWindows final : public ForwardingWindows {
 public:
  explicit LazyWindows(GuiLoader& gui) : m_gui(gui) {}

  void setEventSink(HostEvents* sink) override;
  void yield() override;
  bool exists(WindowId window) const override;
  void destroy(WindowId window) override;
  bool isVisible(WindowId window) const override;
  void clearSlot(int slot) override;
  void clearAllSlots() override;

 private:
  // The windowed part's windows, loaded now when they are not yet.
  Windows& target() const override;

  GuiLoader& m_gui;
  HostEvents* m_sink = nullptr;
};

// The toolkit's message and input boxes, loaded at the first box.
class LazyDialogs final : public ForwardingDialogs {
 public:
  explicit LazyDialogs(GuiLoader& gui) : m_gui(gui) {}

 private:
  Dialogs& target() override { return m_gui.parts().dialogs(); }

  GuiLoader& m_gui;
};

// The toolkit's open, save and font dialogs, loaded at the first dialog.
class LazyFileDialogs final : public ForwardingFileDialogs {
 public:
  explicit LazyFileDialogs(GuiLoader& gui) : m_gui(gui) {}

 private:
  FileDialogs& target() override { return m_gui.parts().fileDialogs(); }

  GuiLoader& m_gui;
};

// Music and waves: a request that only stops or closes what was started does nothing while
// nothing was; any other loads the sound part. When it cannot be loaded, [notices] tell why,
// once, and sound does nothing, as on a machine without a sound card.
class LazySound final : public ForwardingSound {
 public:
  explicit LazySound(OpenSound open, PartNotices* notices = nullptr)
      : m_open(open), m_notices(notices) {}
  ~LazySound() override;

  void mciSend(const Text& command) override;
  void playWave(const std::optional<Text>& path, int flags) override;

 private:
  // The sound part's device, loaded now when it was not tried yet; null without one.
  Sound* target() override;

  OpenSound m_open;
  PartNotices* m_notices;
  Sound* m_sound = nullptr;
  bool m_tried = false;
};

}  // namespace wendro
