// Host parts that load the windowed part and the sound part only when a request first needs
// them: a program that never opens a window, shows a box or plays a sound starts and ends
// without loading the toolkit or the sound libraries.
#pragma once

#include <memory>
#include <string>

#include "host/GuiParts.h"

namespace wendro {

// Opens the windowed part once, on the first request that needs it. Without a display (and
// not headless) the program cannot go on: it says so on standard error and ends with status 2.
class GuiLoader {
 public:
  // [open]: the entry linked into the program, or null to load it from its shared object.
  GuiLoader(OpenGui open, GuiStart start) : m_open(open), m_start(std::move(start)) {}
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
  GuiParts* m_parts = nullptr;
};

// The output windows: requests about windows that cannot exist yet are answered without
// loading anything.
class LazyWindows : public Windows {
 public:
  explicit LazyWindows(GuiLoader& gui) : m_gui(gui) {}

  void setEventSink(HostEvents* sink) override;
  void yield() override;
  void waitForClick(WindowId awaited) override { windows().waitForClick(awaited); }

  bool exists(WindowId window) const override;
  void destroy(WindowId window) override;
  bool isVisible(WindowId window) const override;
  void show(WindowId window) override { windows().show(window); }
  void hide(WindowId window) override { windows().hide(window); }
  void setWindowState(WindowId window, WindowState state) override {
    windows().setWindowState(window, state);
  }
  void moveTwips(WindowId window, double left, double top) override {
    windows().moveTwips(window, left, top);
  }
  void setWidthTwips(WindowId window, double width) override {
    windows().setWidthTwips(window, width);
  }
  void setHeightTwips(WindowId window, double height) override {
    windows().setHeightTwips(window, height);
  }
  double outerWidthTwips(WindowId window) override { return windows().outerWidthTwips(window); }
  double outerHeightTwips(WindowId window) override { return windows().outerHeightTwips(window); }

  double screenWidthTwips() override { return windows().screenWidthTwips(); }
  double screenHeightTwips() override { return windows().screenHeightTwips(); }
  double twipsPerPixelX() override { return windows().twipsPerPixelX(); }
  double twipsPerPixelY() override { return windows().twipsPerPixelY(); }

  void drawLine(double x1, double y1, double x2, double y2, Rgb colour) override {
    windows().drawLine(x1, y1, x2, y2, colour);
  }
  void drawBox(double x1, double y1, double x2, double y2, Rgb colour) override {
    windows().drawBox(x1, y1, x2, y2, colour);
  }
  void drawCircle(double x, double y, double radius, Rgb colour) override {
    windows().drawCircle(x, y, radius, colour);
  }
  void pointInBackColour(double x, double y) override { windows().pointInBackColour(x, y); }
  void printText(const Text& text) override { windows().printText(text); }
  PointF currentPosition() override { return windows().currentPosition(); }
  void setStageBackColour(Rgb colour) override { windows().setStageBackColour(colour); }
  void setStageTextColour(Rgb colour) override { windows().setStageTextColour(colour); }
  void setStageFontName(const Text& name) override { windows().setStageFontName(name); }
  void setStageFontSize(double points) override { windows().setStageFontSize(points); }
  void setPersistentDrawing(bool on) override { windows().setPersistentDrawing(on); }
  void paintPicture(int slot, double x, double y) override { windows().paintPicture(slot, x, y); }

  void setLabelText(const Text& text) override { windows().setLabelText(text); }
  void showSlotInPictureArea(int slot) override { windows().showSlotInPictureArea(slot); }
  void clearPictureArea() override { windows().clearPictureArea(); }

  void loadPicture(int slot, const Text& path) override { windows().loadPicture(slot, path); }
  void clearSlot(int slot) override;
  void clearAllSlots() override;

 private:
  Windows& windows();

  GuiLoader& m_gui;
  HostEvents* m_sink = nullptr;
};

// The toolkit's message and input boxes, loaded at the first box.
class LazyDialogs : public Dialogs {
 public:
  explicit LazyDialogs(GuiLoader& gui) : m_gui(gui) {}
  Answer messageBox(const Text& text, const Text& title, Buttons buttons, Icon icon,
                    Answer defaultButton) override {
    return m_gui.parts().dialogs().messageBox(text, title, buttons, icon, defaultButton);
  }
  std::optional<Text> inputBox(const Text& prompt, const Text& title,
                               const Text& defaultText) override {
    return m_gui.parts().dialogs().inputBox(prompt, title, defaultText);
  }

 private:
  GuiLoader& m_gui;
};

// The toolkit's open, save and font dialogs, loaded at the first dialog.
class LazyFileDialogs : public FileDialogs {
 public:
  explicit LazyFileDialogs(GuiLoader& gui) : m_gui(gui) {}
  std::optional<Text> chooseFile(FileDialogKind kind, const Text& filter, int selected) override {
    return m_gui.parts().fileDialogs().chooseFile(kind, filter, selected);
  }
  std::optional<FontChoice> chooseFont(const FontChoice& shown) override {
    return m_gui.parts().fileDialogs().chooseFont(shown);
  }

 private:
  GuiLoader& m_gui;
};

// Music and waves: a request that only stops or closes what was started does nothing while
// nothing was; any other loads the sound part. When it cannot be loaded, sound does nothing,
// as on a machine without a sound card.
class LazySound : public Sound {
 public:
  explicit LazySound(OpenSound open) : m_open(open) {}
  ~LazySound() override;

  void mciSend(const Text& command) override;
  void playWave(const std::optional<Text>& path, int flags) override;
  void beep() override;

 private:
  Sound* sound();

  OpenSound m_open;
  Sound* m_sound = nullptr;
  bool m_tried = false;
};

}  // namespace wendro
