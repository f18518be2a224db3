// The event log: one JSON object per line for every dialog, sound, process
// and power request, and on request every window request, in the order they
// are made.
#pragma once

#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "host/FileDialogs.h"
#include "host/Host.h"

namespace wendro {

class EventLog {
 public:
  // Appends to [path]; an empty path logs nothing.
  explicit EventLog(const std::string& path);
  ~EventLog();
  EventLog(const EventLog&) = delete;
  EventLog& operator=(const EventLog&) = delete;

  bool open() const { return m_file != nullptr; }
  // Closes the file; later events are not written.
  void close();
  // Writes [event] as one line and flushes it, so that nothing is lost when
  // the process ends at once.
  void write(const nlohmann::ordered_json& event);

 private:
  std::FILE* m_file = nullptr;
};

// Windows that log each request to show, hide, move, centre or clear a window
// or to colour the stage, before it is carried out; everything else passes
// through unlogged.
class LoggingWindows : public Windows {
 public:
  LoggingWindows(Windows& inner, EventLog& log) : m_inner(inner), m_log(log) {}

  void setEventSink(HostEvents* sink) override { m_inner.setEventSink(sink); }
  void yield() override { m_inner.yield(); }
  void waitForClick(WindowId awaited) override { m_inner.waitForClick(awaited); }

  bool exists(WindowId window) const override { return m_inner.exists(window); }
  void destroy(WindowId window) override { m_inner.destroy(window); }
  bool isVisible(WindowId window) const override { return m_inner.isVisible(window); }
  void show(WindowId window) override;
  void hide(WindowId window) override;
  void setWindowState(WindowId window, WindowState state) override {
    m_inner.setWindowState(window, state);
  }
  void moveTwips(WindowId window, double left, double top) override;
  void setWidthTwips(WindowId window, double width) override {
    m_inner.setWidthTwips(window, width);
  }
  void setHeightTwips(WindowId window, double height) override {
    m_inner.setHeightTwips(window, height);
  }
  double outerWidthTwips(WindowId window) override { return m_inner.outerWidthTwips(window); }
  double outerHeightTwips(WindowId window) override { return m_inner.outerHeightTwips(window); }
  void centreOnScreen(WindowId window) override;

  double screenWidthTwips() override { return m_inner.screenWidthTwips(); }
  double screenHeightTwips() override { return m_inner.screenHeightTwips(); }
  double twipsPerPixelX() override { return m_inner.twipsPerPixelX(); }
  double twipsPerPixelY() override { return m_inner.twipsPerPixelY(); }

  void drawLine(double x1, double y1, double x2, double y2, Rgb colour) override {
    m_inner.drawLine(x1, y1, x2, y2, colour);
  }
  void drawBox(double x1, double y1, double x2, double y2, Rgb colour) override {
    m_inner.drawBox(x1, y1, x2, y2, colour);
  }
  void drawCircle(double x, double y, double radius, Rgb colour) override {
    m_inner.drawCircle(x, y, radius, colour);
  }
  void pointInBackColour(double x, double y) override { m_inner.pointInBackColour(x, y); }
  void printText(const Text& text) override { m_inner.printText(text); }
  PointF currentPosition() override { return m_inner.currentPosition(); }
  void setStageBackColour(Rgb colour) override;
  void setStageTextColour(Rgb colour) override;
  void setStageFontName(const Text& name) override { m_inner.setStageFontName(name); }
  void setStageFontSize(double points) override { m_inner.setStageFontSize(points); }
  void setPersistentDrawing(bool on) override { m_inner.setPersistentDrawing(on); }
  void paintPicture(int slot, double x, double y) override { m_inner.paintPicture(slot, x, y); }

  void setLabelText(const Text& text) override { m_inner.setLabelText(text); }
  void showSlotInPictureArea(int slot) override { m_inner.showSlotInPictureArea(slot); }
  void clearPictureArea() override;

  void loadPicture(int slot, const Text& path) override { m_inner.loadPicture(slot, path); }
  void clearSlot(int slot) override { m_inner.clearSlot(slot); }
  void clearAllSlots() override { m_inner.clearAllSlots(); }

 private:
  void logRequest(WindowId window, const char* request);

  Windows& m_inner;
  EventLog& m_log;
};

// Dialogs that log each box with its answer.
class LoggingDialogs : public Dialogs {
 public:
  LoggingDialogs(Dialogs& inner, EventLog& log) : m_inner(inner), m_log(log) {}
  Answer messageBox(const Text& text, const Text& title, Buttons buttons, Icon icon,
                    Answer defaultButton) override;
  std::optional<Text> inputBox(const Text& prompt, const Text& title,
                               const Text& defaultText) override;

 private:
  Dialogs& m_inner;
  EventLog& m_log;
};

// File dialogs that log each open and save dialog with its answer.
class LoggingFileDialogs : public FileDialogs {
 public:
  LoggingFileDialogs(FileDialogs& inner, EventLog& log) : m_inner(inner), m_log(log) {}
  std::optional<Text> chooseFile(FileDialogKind kind, const Text& filter, int selected) override;
  std::optional<FontChoice> chooseFont(const FontChoice& shown) override {
    return m_inner.chooseFont(shown);
  }

 private:
  FileDialogs& m_inner;
  EventLog& m_log;
};

// Sound that logs each request before it is carried out.
class LoggingSound : public Sound {
 public:
  LoggingSound(Sound& inner, EventLog& log) : m_inner(inner), m_log(log) {}
  void mciSend(const Text& command) override;
  void playWave(const std::optional<Text>& path, int flags) override;
  void beep() override;

 private:
  Sound& m_inner;
  EventLog& m_log;
};

// Processes that log each start, folder window and power request before it
// is carried out; power requests are carried out only when [carryOutPower].
class LoggingProcesses : public Processes {
 public:
  LoggingProcesses(Processes& inner, EventLog& log, bool carryOutPower)
      : m_inner(inner), m_log(log), m_carryOutPower(carryOutPower) {}
  void start(const Text& commandLine, StartWindow window) override;
  void openFolder(const Text& path) override;
  void exitWindows(int flags) override;
  void exitNow(int status) override { m_inner.exitNow(status); }
  Text commandLine() override { return m_inner.commandLine(); }

 private:
  Processes& m_inner;
  EventLog& m_log;
  bool m_carryOutPower;
};

}  // namespace wendro
