// The output windows and picture slots on Qt Widgets.
#pragma once

#include <QImage>
#include <array>
#include <memory>
#include <string>

#include "host/ClickSource.h"
#include "host/Windows.h"
#include "host/qt/EventPacing.h"
#include "host/qt/EventRelay.h"
#include "host/qt/ScreenUpToDate.h"

namespace wendro {

class StageWindow;
class TextWindow;
class PictureWindow;

class QtWindows : public Windows {
 public:
  QtWindows();
  ~QtWindows() override;

  void setEventSink(HostEvents* sink) override { m_relay.setSink(sink); }
  void yield() override;
  void waitForClick(WindowId awaited) override;

  // Takes the clicks of waits from [clicks]: for runs whose windows no one can click. Null:
  // clicks come from the windows.
  void setClickSource(ClickSource* clicks) { m_clickSource = clicks; }

  bool exists(WindowId window) const override;
  void destroy(WindowId window) override;
  bool isVisible(WindowId window) const override;
  void show(WindowId window) override;
  void hide(WindowId window) override;
  void setWindowState(WindowId window, WindowState state) override;
  void moveTwips(WindowId window, double left, double top) override;
  void setWidthTwips(WindowId window, double width) override;
  void setHeightTwips(WindowId window, double height) override;
  double outerWidthTwips(WindowId window) override;
  double outerHeightTwips(WindowId window) override;

  double screenWidthTwips() override;
  double screenHeightTwips() override;
  double twipsPerPixelX() override;
  double twipsPerPixelY() override;

  void drawLine(double x1, double y1, double x2, double y2, Rgb colour) override;
  void drawBox(double x1, double y1, double x2, double y2, Rgb colour) override;
  void drawCircle(double x, double y, double radius, Rgb colour) override;
  void pointInBackColour(double x, double y) override;
  void printText(const Text& text) override;
  PointF currentPosition() override;
  void setStageBackColour(Rgb colour) override;
  void setStageTextColour(Rgb colour) override;
  void setStageFontName(const Text& name) override;
  void setStageFontSize(double points) override;
  void setPersistentDrawing(bool on) override;
  void paintPicture(int slot, double x, double y) override;

  void setLabelText(const Text& text) override;
  void showSlotInPictureArea(int slot) override;
  void clearPictureArea() override;

  void loadPicture(int slot, const Text& path) override;
  void clearSlot(int slot) override;
  void clearAllSlots() override;

  // Brings the screen up to date before the run waits without handling the
  // user's input: what was drawn on the stage and still waits for its
  // repaint is painted, and every window shown reaches the screen.
  void paintPending();
  // Sleeps [milliseconds] with the screen brought up to date and kept so:
  // the windows are repainted and the window system answered meanwhile, but
  // the user's keys and clicks are taken in only as the sleep ends.
  void sleepShowing(int milliseconds);

  // What the stage shows as the bytes of a PNG file; empty when no stage
  // exists.
  std::string stagePng();

  // The windows as they are now, null when absent (for tests and the runner).
  StageWindow* stageWindow() const { return m_stage.get(); }
  TextWindow* textWindow() const { return m_text.get(); }
  PictureWindow* pictureWindow() const { return m_picture.get(); }

 private:
  StageWindow& stage();
  TextWindow& text();
  PictureWindow& picture();
  QWidget& widget(WindowId window);
  QWidget* existing(WindowId window) const;
  QImage& slot(int number);
  // Whether the stage, the text or the picture window is shown.
  bool outputShown() const;
  // Processes every pending event.
  void processEvents();

  EventRelay m_relay;
  EventPacing m_pacing;
  // Only the windows shown or changed since the last wait are waited for: one that a window
  // manager keeps off the screen (on another desktop) holds up no pause after its first.
  ScreenUpToDate m_screen;
  ClickSource* m_clickSource = nullptr;
  std::unique_ptr<StageWindow> m_stage;
  std::unique_ptr<TextWindow> m_text;
  std::unique_ptr<PictureWindow> m_picture;
  std::array<QImage, kPictureSlots + 1> m_slots;  // 1..10; a null image is an empty slot
};

}  // namespace wendro
