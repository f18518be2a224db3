// A recording fake host for unit tests: every request is kept, dialogs are
// answered from a script, files live in memory.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "host/Clock.h"
#include "host/Dialogs.h"
#include "host/FileSystem.h"
#include "host/Host.h"
#include "host/Processes.h"
#include "host/Sound.h"
#include "host/Windows.h"

namespace wendro::testing {

struct Box {
  Text text;
  Text title;
  Buttons buttons;
  Icon icon;
  Answer defaultButton;
};

class FakeDialogs : public Dialogs {
 public:
  Answer messageBox(const Text& text, const Text& title, Buttons buttons, Icon icon,
                    Answer defaultButton) override;
  std::optional<Text> inputBox(const Text& prompt, const Text& title,
                               const Text& defaultText) override;
  void notePause(int line, const Text& changed) override { pauses.push_back({line, changed}); }

  // The texts of the message boxes shown so far.
  std::vector<Text> texts() const {
    std::vector<Text> shown;
    for (const Box& box : boxes) shown.push_back(box.text);
    return shown;
  }

  std::vector<Box> boxes;                  // every message box, in order
  const int* locksHeld = nullptr;          // the file locks held now, when known
  int boxesWhileLocked = 0;                // boxes shown while a file lock was held
  std::deque<Answer> answers;              // answers to Yes/No boxes; default when empty
  std::deque<std::optional<Text>> inputs;  // answers to input boxes; Cancel when empty
  std::vector<Text> prompts;               // every input box's prompt
  std::function<void()> whileOpen;         // what the user does while each box is open

  // Every pause of a run told: its line and the letters of the variables changed.
  std::vector<std::pair<int, Text>> pauses;

 private:
  void actWhileOpen();
};

class FakeWindows : public Windows {
 public:
  void setEventSink(HostEvents* sink) override { events = sink; }
  void yield() override;
  void waitForClick(WindowId) override { yield(); }
  bool exists(WindowId) const override { return false; }
  void destroy(WindowId window) override {
    calls.push_back("destroy " + std::to_string(static_cast<int>(window)));
  }
  bool isVisible(WindowId) const override { return false; }
  void show(WindowId) override {}
  void hide(WindowId) override {}
  void setWindowState(WindowId, WindowState) override {}
  void moveTwips(WindowId, double, double) override {}
  void setWidthTwips(WindowId, double) override {}
  void setHeightTwips(WindowId, double) override {}
  double outerWidthTwips(WindowId) override { return 0; }
  double outerHeightTwips(WindowId) override { return 0; }
  double screenWidthTwips() override { return 1024 * 15; }
  double screenHeightTwips() override { return 768 * 15; }
  double twipsPerPixelX() override { return 15; }
  double twipsPerPixelY() override { return 15; }
  void drawLine(double, double, double, double, Rgb) override {}
  void drawBox(double, double, double, double, Rgb) override {}
  void drawCircle(double, double, double, Rgb) override {}
  void pointInBackColour(double, double) override {}
  void printText(const Text&) override {}
  PointF currentPosition() override { return {}; }
  void setStageBackColour(Rgb) override {}
  void setStageTextColour(Rgb) override {}
  void setStageFontName(const Text&) override {}
  void setStageFontSize(double) override {}
  void setPersistentDrawing(bool) override {}
  void paintPicture(int, double, double) override {}
  void setLabelText(const Text&) override {}
  void showSlotInPictureArea(int) override {}
  void clearPictureArea() override {}
  void loadPicture(int, const Text&) override {}
  void clearSlot(int) override {}
  void clearAllSlots() override { calls.push_back("clear slots"); }

  HostEvents* events = nullptr;
  std::vector<std::string> calls;
  int yields = 0;
  // One for each yield, in order, as the clicks and key presses the user
  // makes then.
  std::deque<void (*)(HostEvents&)> atYield;
};

class FakeSound : public Sound {
 public:
  void mciSend(const Text& command) override { requests.push_back(u"mci " + command); }
  void playWave(const std::optional<Text>& path, int flags) override;
  void beep() override { requests.push_back(u"beep"); }

  std::vector<Text> requests;
};

// A text in memory read line by line, as a text file is: each line with the
// line end that closes it, CR LF whole.
class TextLines : public TextReader {
 public:
  explicit TextLines(Text text, size_t maximumLine = kNoBound)
      : m_text(std::move(text)), m_maximumLine(maximumLine) {}
  bool readLine(Text& line) override;

  static constexpr size_t kNoBound = ~size_t{0};
  int linesRead = 0;

 private:
  Text m_text;
  size_t m_maximumLine;
  size_t m_position = 0;
};

class FakeFiles : public FileSystem {
 public:
  std::vector<Text> readLines(const Text& path) override;
  std::unique_ptr<TextReader> openText(const Text& path, size_t maximumLine) override;
  void writeText(const Text& path, const Text& text) override;
  std::unique_ptr<FileLock> lockExclusive(const Text& path) override;
  // A file's characters below 256 stand for its bytes.
  FileStart readFileStart(const Text& path, size_t count) override;
  void copyFile(const Text&, const Text&) override {}
  void deleteFile(const Text&) override {}
  void makeDirectory(const Text&) override {}
  void changeDirectory(const Text&) override {}
  void changeDrive(const Text&) override {}
  Text currentDirectory() override { return currentFolder; }
  bool findFirstFile(const Text&) override { return false; }
  Text windowsDirectory() override { return windowsFolder; }
  Text programFolder() override { return programFolderPath; }
  Text programName() override { return u"wendro"; }
  Text programFile() override { return u"wendro"; }

  std::map<Text, Text> files;  // path -> content
  Text windowsFolder = u"/win";
  Text currentFolder = u"/home/user";
  Text programFolderPath = u"/opt/wendro";
  bool storeWritable = true;
  int writes = 0;
  int reads = 0;
  int locksTaken = 0;
  int locksHeld = 0;          // the file locks held now
  int storeUsesUnlocked = 0;  // writes and reads of the store made without a lock held
  // The store as the run left it.
  Text store() const;
};

class FakeProcesses : public Processes {
 public:
  void start(const Text& commandLine, StartWindow window) override {
    started.push_back(commandLine);
    startWindows.push_back(window);
  }
  void openFolder(const Text& path) override { folders.push_back(path); }
  void exitWindows(int flags) override { power.push_back(flags); }
  void exitNow(int status) override { exited.push_back(status); }
  Text commandLine() override { return Text(); }

  std::vector<Text> started;
  std::vector<StartWindow> startWindows;
  std::vector<Text> folders;
  std::vector<int> power;
  std::vector<int> exited;
};

class FakeClock : public Clock {
 public:
  LocalTime now() override { return time; }
  void sleepMilliseconds(int milliseconds) override { sleeps.push_back(milliseconds); }
  float nextRandom() override;
  void reseedRandom() override { ++reseeds; }

  LocalTime time{2026, 7, 5, 9, 5, 0};
  std::deque<float> randoms;  // values of nextRandom; 0 when empty
  std::vector<int> sleeps;
  int reseeds = 0;
};

// All parts together, with the Host the engine takes.
struct FakeHost {
  FakeHost() { dialogs.locksHeld = &files.locksHeld; }
  FakeHost(const FakeHost&) = delete;
  FakeHost& operator=(const FakeHost&) = delete;

  FakeWindows windows;
  FakeDialogs dialogs;
  FakeSound sound;
  FakeFiles files;
  FakeProcesses processes;
  FakeClock clock;
  Host host{windows, dialogs, sound, files, processes, clock};
};

}  // namespace wendro::testing
