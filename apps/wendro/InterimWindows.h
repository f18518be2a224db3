// Output windows that keep only their state, until the Qt windows land.
#pragma once

#include "host/Host.h"

namespace wendro {

// Implements the window and sound interfaces without showing or playing anything. Requests that
// would need a real window throw a Failure through one private helper, while a few calls get a
// plain answer: no window exists or is visible, and the screen has a fixed size. Sound requests
// are ignored, not failed.
class InterimWindows : public Windows {
 public:
  void setEventSink(HostEvents*) override {}
  void yield() override {}
  bool exists(WindowId) const override { return false; }
  void destroy(WindowId) override {}
  bool isVisible(WindowId) const override { return false; }
  void show(WindowId) override { unavailable(); }
  void hide(WindowId) override { unavailable(); }
  void setWindowState(WindowId, WindowState) override { unavailable(); }
  void moveTwips(WindowId, double, double) override { unavailable(); }
  void setWidthTwips(WindowId, double) override { unavailable(); }
  void setHeightTwips(WindowId, double) override { unavailable(); }
  double outerWidthTwips(WindowId) override { unavailable(); }
  double outerHeightTwips(WindowId) override { unavailable(); }
  // 1024 pixels of 15 twips are 15360 twips; the factor has to match twipsPerPixelX, or a width
  // turned back into pixels no longer gives 1024.
  double screenWidthTwips() override { return 1024 * 15; }
  double screenHeightTwips() override { return 768 * 15; }
  double twipsPerPixelX() override { return 15; }
  double twipsPerPixelY() override { return 15; }
  void drawLine(double, double, double, double, Rgb) override { unavailable(); }
  void drawBox(double, double, double, double, Rgb) override { unavailable(); }
  void drawCircle(double, double, double, Rgb) override { unavailable(); }
  void pointInBackColour(double, double) override { unavailable(); }
  void printText(const Text&) override { unavailable(); }
  PointF currentPosition() override { unavailable(); }
  void setStageBackColour(Rgb) override { unavailable(); }
  void setStageTextColour(Rgb) override { unavailable(); }
  void setStageFontName(const Text&) override { unavailable(); }
  void setStageFontSize(double) override { unavailable(); }
  void setPersistentDrawing(bool) override { unavailable(); }
  void paintPicture(int, double, double) override { unavailable(); }
  void setLabelText(const Text&) override { unavailable(); }
  void showSlotInPictureArea(int) override { unavailable(); }
  void clearPictureArea() override { unavailable(); }
  void loadPicture(int, const Text&) override { unavailable(); }
  void clearSlot(int) override { unavailable(); }
  // Does not throw as clearSlot does: loadPicture fails here, so no slot can hold a picture.
  void clearAllSlots() override {}

 private:
  // Being noreturn, it lets overrides that owe a double or a PointF call it without a return
  // statement.
  [[noreturn]] static void unavailable() { throw Failure{failure::kInternal}; }
};

// Drops its requests silently, so that a program goes on past a sound where a drawing request
// would fail.
class InterimSound : public Sound {
 public:
  void mciSend(const Text&) override {}
  void playWave(const std::optional<Text>&, int) override {}
  void beep() override {}
};

}  // namespace wendro
