// The output windows and the picture slots, as the engine and the statements reach them.
#pragma once

#include "core/Text.h"
#include "host/HostEvents.h"
#include "host/WindowTypes.h"

namespace wendro {

// The stage, the text window, the picture window and the ten picture slots.
// Every operation on a window creates it, hidden and from its design values,
// when it does not exist.
class Windows {
 public:
  static constexpr int kPictureSlots = 10;

  virtual ~Windows() = default;

  // Where clicks and the Esc key are reported; null stops reporting.
  virtual void setEventSink(HostEvents* sink) = 0;

  // Processes pending events once and returns.
  virtual void yield() = 0;
  // Processes pending events once, first waiting until one arrives when
  // there is none, while a click on [awaited] is awaited: for waits that
  // only an event can end.
  virtual void waitForClick(WindowId awaited) = 0;

  // Lifecycle and placement of a window.
  virtual bool exists(WindowId window) const = 0;
  virtual void destroy(WindowId window) = 0;          // nothing happens when absent
  virtual bool isVisible(WindowId window) const = 0;  // false when absent
  virtual void show(WindowId window) = 0;             // visible and in front
  virtual void hide(WindowId window) = 0;
  virtual void setWindowState(WindowId window, WindowState state) = 0;
  virtual void moveTwips(WindowId window, double left, double top) = 0;
  virtual void setWidthTwips(WindowId window, double width) = 0;
  virtual void setHeightTwips(WindowId window, double height) = 0;
  virtual double outerWidthTwips(WindowId window) = 0;
  virtual double outerHeightTwips(WindowId window) = 0;
  // Moves [window] to the middle of the screen by its current outer size, in
  // twips, unrounded. A request of its own, so that a log of the requests can
  // tell it from a move to a given place; every platform centres alike.
  virtual void centreOnScreen(WindowId window) {
    moveTwips(window, screenWidthTwips() / 2 - outerWidthTwips(window) / 2,
              screenHeightTwips() / 2 - outerHeightTwips(window) / 2);
  }

  // Screen measures.
  virtual double screenWidthTwips() = 0;
  virtual double screenHeightTwips() = 0;
  virtual double twipsPerPixelX() = 0;
  virtual double twipsPerPixelY() = 0;

  // Drawing on the stage, in stage pixels with a one-pixel solid pen.
  // Lines and boxes leave the current position at (x2, y2), circles at the
  // centre.
  virtual void drawLine(double x1, double y1, double x2, double y2, Rgb colour) = 0;
  virtual void drawBox(double x1, double y1, double x2, double y2, Rgb colour) = 0;
  virtual void drawCircle(double x, double y, double radius, Rgb colour) = 0;
  // Paints the pixel in the stage's background colour and moves there.
  virtual void pointInBackColour(double x, double y) = 0;
  // Prints [text] at the current position with transparent background, then
  // moves to x = 0 on the next text line.
  virtual void printText(const Text& text) = 0;
  virtual PointF currentPosition() = 0;
  // Setting the background erases the stage and fills it with [colour].
  virtual void setStageBackColour(Rgb colour) = 0;
  virtual void setStageTextColour(Rgb colour) = 0;
  // A name or size the toolkit refuses throws its failure; a name set before
  // a refused size stays set.
  virtual void setStageFontName(const Text& name) = 0;
  virtual void setStageFontSize(double points) = 0;
  virtual void setPersistentDrawing(bool on) = 0;
  // Paints slot [slot] at its own size with its top-left corner at (x, y).
  // A slot outside 1..10 or an empty slot throws the toolkit's failure.
  virtual void paintPicture(int slot, double x, double y) = 0;

  // Text window: the label shows [text]; label and window fit themselves.
  virtual void setLabelText(const Text& text) = 0;

  // Picture window: the picture area shows slot [slot] (an empty slot empties
  // it; a slot outside 1..10 throws); the window fits itself to the area.
  virtual void showSlotInPictureArea(int slot) = 0;
  virtual void clearPictureArea() = 0;

  // Picture slots 1..10. Loading replaces the slot's picture; on failure
  // (53, 76, 75 for anything but a regular file, an unreadable picture, a
  // slot outside 1..10) the slot is kept.
  virtual void loadPicture(int slot, const Text& path) = 0;
  virtual void clearSlot(int slot) = 0;
  virtual void clearAllSlots() = 0;
};

// Windows that hand every call on to target(): a part that changes some calls (loading the
// windows when they are first needed, say) overrides only those.
class ForwardingWindows : public Windows {
 public:
  void setEventSink(HostEvents* sink) override { target().setEventSink(sink); }

  void yield() override { target().yield(); }
  void waitForClick(WindowId awaited) override { target().waitForClick(awaited); }

  bool exists(WindowId window) const override { return target().exists(window); }
  void destroy(WindowId window) override { target().destroy(window); }
  bool isVisible(WindowId window) const override { return target().isVisible(window); }
  void show(WindowId window) override { target().show(window); }
  void hide(WindowId window) override { target().hide(window); }
  void setWindowState(WindowId window, WindowState state) override {
    target().setWindowState(window, state);
  }
  void moveTwips(WindowId window, double left, double top) override {
    target().moveTwips(window, left, top);
  }
  void setWidthTwips(WindowId window, double width) override {
    target().setWidthTwips(window, width);
  }
  void setHeightTwips(WindowId window, double height) override {
    target().setHeightTwips(window, height);
  }
  double outerWidthTwips(WindowId window) override { return target().outerWidthTwips(window); }
  double outerHeightTwips(WindowId window) override { return target().outerHeightTwips(window); }
  void centreOnScreen(WindowId window) override { target().centreOnScreen(window); }

  double screenWidthTwips() override { return target().screenWidthTwips(); }
  double screenHeightTwips() override { return target().screenHeightTwips(); }
  double twipsPerPixelX() override { return target().twipsPerPixelX(); }
  double twipsPerPixelY() override { return target().twipsPerPixelY(); }

  void drawLine(double x1, double y1, double x2, double y2, Rgb colour) override {
    target().drawLine(x1, y1, x2, y2, colour);
  }
  void drawBox(double x1, double y1, double x2, double y2, Rgb colour) override {
    target().drawBox(x1, y1, x2, y2, colour);
  }
  void drawCircle(double x, double y, double radius, Rgb colour) override {
    target().drawCircle(x, y, radius, colour);
  }
  void pointInBackColour(double x, double y) override { target().pointInBackColour(x, y); }
  void printText(const Text& text) override { target().printText(text); }
  PointF currentPosition() override { return target().currentPosition(); }
  void setStageBackColour(Rgb colour) override { target().setStageBackColour(colour); }
  void setStageTextColour(Rgb colour) override { target().setStageTextColour(colour); }
  void setStageFontName(const Text& name) override { target().setStageFontName(name); }
  void setStageFontSize(double points) override { target().setStageFontSize(points); }
  void setPersistentDrawing(bool on) override { target().setPersistentDrawing(on); }
  void paintPicture(int slot, double x, double y) override { target().paintPicture(slot, x, y); }

  void setLabelText(const Text& text) override { target().setLabelText(text); }

  void showSlotInPictureArea(int slot) override { target().showSlotInPictureArea(slot); }
  void clearPictureArea() override { target().clearPictureArea(); }

  void loadPicture(int slot, const Text& path) override { target().loadPicture(slot, path); }
  void clearSlot(int slot) override { target().clearSlot(slot); }
  void clearAllSlots() override { target().clearAllSlots(); }

 protected:
  // The windows the calls go to, asked for at each call.
  virtual Windows& target() const = 0;
};

}  // namespace wendro
