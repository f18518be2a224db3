// What the platform provides to the engine and the statements: one interface.
//
// The host is split by concern (windows, dialogs, sound, files, processes,
// clock) so that each part has one implementation per platform and the event
// log can wrap just the parts it records. Engine and command code reach the
// outside world only through these classes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/Failure.h"
#include "host/Text.h"

namespace wendro {

// The three output windows; the numbers are those of ClickedWindow.
enum class WindowId { Stage = 1, Picture = 2, TextWindow = 3 };

enum class WindowState { Normal, Minimised, Maximised };

struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

struct PointF {
  double x = 0;
  double y = 0;
};

// Receives what the user does to the output windows. The engine implements
// it; the window implementation calls it during yields and modal boxes.
class HostEvents {
 public:
  virtual ~HostEvents() = default;
  // A click or double click on [window] (stage, picture area, text label).
  virtual void windowClicked(WindowId window) = 0;
  // Esc pressed while the stage has the keyboard.
  virtual void stageEscapePressed() = 0;
};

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

enum class Buttons { Ok, YesNo, YesNoCancel };
enum class Icon { None, Exclamation, Critical };
enum class Answer { Ok, Yes, No, Cancel };

// Modal boxes; other windows' events are processed while one is open.
class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // Shows [text] (CR breaks lines) and returns the button chosen.
  virtual Answer messageBox(const Text& text, const Text& title, Buttons buttons, Icon icon,
                            Answer defaultButton) = 0;
  // Returns the text typed, or nothing for Cancel.
  virtual std::optional<Text> inputBox(const Text& prompt, const Text& title,
                                       const Text& defaultText) = 0;
};

// Music through media control strings, wave sounds and the beep.
class Sound {
 public:
  static constexpr int kWaveWait = 0;
  static constexpr int kWaveAsync = 1;
  static constexpr int kWaveStop = 5;

  virtual ~Sound() = default;
  // Sends one media control command string; its result is never reported.
  virtual void mciSend(const Text& command) = 0;
  // Plays the wave file [path] with flags 0 (wait until it ends) or 1 (return
  // at once); flags 5 with no path stops the sound that plays.
  virtual void playWave(const std::optional<Text>& path, int flags) = 0;
  virtual void beep() = 0;
};

// A text file of the system's code page, read one line at a time.
class TextReader {
 public:
  virtual ~TextReader() = default;
  // The next line with the line end that closes it (CR LF, a lone CR or a
  // lone LF; none for a last line that ends the file); false at the end of
  // the file. A line longer than the reader's bound throws 7, a failed read
  // its failure.
  virtual bool readLine(Text& line) = 0;
};

// The size of a file and its first bytes.
struct FileStart {
  std::uint64_t size = 0;
  std::string bytes;
};

// Held while it lives: an exclusive lock that other processes wait for.
class FileLock {
 public:
  virtual ~FileLock() = default;
};

// Text files, the file system and locations. Paths are as programs write
// them: both separators, letter case matched as the original platform did.
class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // Reads a text file of the system's code page line by line: a line ends at
  // CR LF or a lone CR; a lone LF stays inside the line.
  virtual std::vector<Text> readLines(const Text& path) = 0;
  // Opens a text file of the system's code page to be read line by line,
  // with lines of at most [maximumLine] characters. Only a regular file
  // opens: anything else (a folder, a device, a pipe) is refused with 75
  // before it is opened, so that reading never waits on another program.
  virtual std::unique_ptr<TextReader> openText(const Text& path, size_t maximumLine) = 0;
  // Creates or truncates the file and writes [text] followed by CR LF. The
  // file is replaced whole or, on failure, left as it was; it is a scratch
  // file (the program store), not forced to disk.
  virtual void writeText(const Text& path, const Text& text) = 0;
  // Takes the exclusive lock of the lock file [path] (made when missing),
  // waiting while another process holds it. Null when the lock file cannot
  // be made: the caller goes on without the lock.
  virtual std::unique_ptr<FileLock> lockExclusive(const Text& path) = 0;

  // The size of the regular file [path] and up to [count] of its first bytes, read and
  // nothing more: anything else (a folder, a device, a pipe) is refused with 75 before it is
  // opened, a missing file is 53.
  virtual FileStart readFileStart(const Text& path, size_t count) = 0;

  // Copies the regular file [source] (anything else is refused with 75
  // before it is opened) onto [target]. A target that is a symbolic link,
  // live or dangling, is replaced by a regular file: a copy is never written
  // through a link.
  virtual void copyFile(const Text& source, const Text& target) = 0;
  // Clears the attributes, then deletes; a pattern with wildcards fails.
  virtual void deleteFile(const Text& path) = 0;
  virtual void makeDirectory(const Text& path) = 0;
  virtual void changeDirectory(const Text& path) = 0;
  // [letter] is the first character of the drive parameter.
  virtual void changeDrive(const Text& letter) = 0;
  virtual Text currentDirectory() = 0;
  // True when an ordinary file (not hidden, not a folder) matches [pattern],
  // whose last part may hold * and ?.
  virtual bool findFirstFile(const Text& pattern) = 0;

  // The Windows directory, home of the program store, without a trailing
  // separator.
  virtual Text windowsDirectory() = 0;
  // The folder of the running program, without a trailing separator.
  virtual Text programFolder() = 0;
  // The running program's file name without its extension.
  virtual Text programName() = 0;
  // The running program's file name as it stands, extension included.
  virtual Text programFile() = 0;
};

enum class StartWindow { Normal, Minimised };

class Processes {
 public:
  virtual ~Processes() = default;
  // Starts [commandLine] without waiting; a program that cannot be found
  // throws 53 before anything runs.
  virtual void start(const Text& commandLine, StartWindow window) = 0;
  // Opens a folder window of the file manager on [path].
  virtual void openFolder(const Text& path) = 0;
  // Asks the platform to shut down (1) or restart (67) the computer; the
  // result is ignored.
  virtual void exitWindows(int flags) = 0;
  // Ends the current process at once, without any clean-up.
  virtual void exitNow(int status) = 0;
  // The process's own command line, as the stand-alone runtime hands it on.
  virtual Text commandLine() = 0;
};

struct LocalTime {
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual LocalTime now() = 0;
  virtual void sleepMilliseconds(int milliseconds) = 0;
  // Uniform in [0, 1), single precision; a fixed sequence until reseeded.
  virtual float nextRandom() = 0;
  // Reseeds the generator from the system timer.
  virtual void reseedRandom() = 0;
};

// The whole platform, as the engine sees it.
struct Host {
  Windows& windows;
  Dialogs& dialogs;
  Sound& sound;
  FileSystem& files;
  Processes& processes;
  Clock& clock;
};

}  // namespace wendro
