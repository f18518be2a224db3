// The event log and the host parts that write to it.
#include "host/log/EventLog.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "host/posix/OutputFile.h"

namespace wendro {
namespace {

using Json = nlohmann::ordered_json;

// The three tables below are indexed by the enumerator's own value, so their order must follow
// Buttons, Icon and Answer: a Buttons value of 2 is logged as "yesnocancel". A new enumerator
// needs a name here.
constexpr const char* kButtonNames[] = {"ok", "yesno", "yesnocancel"};
constexpr const char* kIconNames[] = {"none", "exclamation", "critical"};
constexpr const char* kAnswerNames[] = {"ok", "yes", "no", "cancel"};
// By WindowId, from 1.
constexpr const char* kWindowNames[] = {"stage", "picture", "text"};

}  // namespace

// An empty path leaves the descriptor at -1, which makes write() and close() do nothing. A file
// that does not open is not counted by failed(): callers learn of it from open() and problem().
EventLog::EventLog(const std::string& path) : m_path(path) {
  if (!path.empty()) m_fd = openOutputFile(path, true, m_problem);
}

EventLog::~EventLog() { close(); }

void EventLog::close() {
  if (m_fd < 0) return;
  const int fd = m_fd;
  // Cleared before closing, so that fail() does not close the same number again and a later call,
  // such as the destructor's after exitNow(), returns at once.
  m_fd = -1;
  if (::close(fd) != 0) fail(errno);
}

void EventLog::write(const Json& event) {
  if (m_fd < 0) return;
  // Indent -1 keeps the object on one line, and line breaks inside strings are escaped, so one
  // event is one line. Invalid UTF-8 becomes U+FFFD, where the default handler would throw.
  const std::string line = event.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
  if (const int error = writeAllTo(m_fd, line)) fail(error);
}

void EventLog::fail(int error) {
  // The events after a lost one would make a log that tells a different run.
  if (m_fd >= 0) ::close(m_fd);
  m_fd = -1;
  if (m_failed) return;
  m_failed = true;
  // The error is passed in because the close above may have changed errno.
  std::fprintf(stderr, "%s: cannot write the event log %s: %s\n", program_invocation_short_name,
               m_path.c_str(), std::strerror(error));
}

void LoggingWindows::logRequest(WindowId window, const char* request) {
  m_log.write({{"event", "window"},
               {"window", kWindowNames[static_cast<int>(window) - 1]},
               {"request", request}});
}

void LoggingWindows::show(WindowId window) {
  logRequest(window, "show");
  m_inner.show(window);
}

void LoggingWindows::hide(WindowId window) {
  logRequest(window, "hide");
  m_inner.hide(window);
}

void LoggingWindows::moveTwips(WindowId window, double left, double top) {
  logRequest(window, "move");
  m_inner.moveTwips(window, left, top);
}

// One request, not the move it is carried out by.
void LoggingWindows::centreOnScreen(WindowId window) {
  logRequest(window, "centre");
  m_inner.centreOnScreen(window);
}

// Both colour requests are logged alike: the event gives neither the colour nor whether it is for
// the back or the text.
void LoggingWindows::setStageBackColour(Rgb colour) {
  logRequest(WindowId::Stage, "colour");
  m_inner.setStageBackColour(colour);
}

void LoggingWindows::setStageTextColour(Rgb colour) {
  logRequest(WindowId::Stage, "colour");
  m_inner.setStageTextColour(colour);
}

void LoggingWindows::clearPictureArea() {
  logRequest(WindowId::Picture, "clear");
  m_inner.clearPictureArea();
}

Answer LoggingDialogs::messageBox(const Text& text, const Text& title, Buttons buttons, Icon icon,
                                  Answer defaultButton) {
  // The answer is part of the event, so the line is written only after the box has returned.
  const Answer answer = m_inner.messageBox(text, title, buttons, icon, defaultButton);
  m_log.write({{"event", "msgbox"},
               {"title", toUtf8(title)},
               {"text", toUtf8(text)},
               {"buttons", kButtonNames[static_cast<int>(buttons)]},
               {"icon", kIconNames[static_cast<int>(icon)]},
               {"answer", kAnswerNames[static_cast<int>(answer)]}});
  return answer;
}

std::optional<Text> LoggingDialogs::inputBox(const Text& prompt, const Text& title,
                                             const Text& defaultText) {
  const std::optional<Text> answer = m_inner.inputBox(prompt, title, defaultText);
  // No answer is logged as null, which keeps it apart from an empty text, logged as "".
  m_log.write({{"event", "inputbox"},
               {"title", toUtf8(title)},
               {"prompt", toUtf8(prompt)},
               {"default", toUtf8(defaultText)},
               {"answer", answer ? Json(toUtf8(*answer)) : Json(nullptr)}});
  return answer;
}

void LoggingDialogs::notePause(int line, const Text& changed) {
  // An explicit array, since a default Json would be logged as null when nothing changed. Each
  // UTF-16 unit becomes its own string: "ab" gives ["a","b"].
  Json letters = Json::array();
  for (const char16_t letter : changed) letters.push_back(toUtf8(Text(1, letter)));
  m_log.write({{"event", "pause"}, {"line", line}, {"changed", letters}});
  m_inner.notePause(line, changed);
}

std::optional<Text> LoggingFileDialogs::chooseFile(FileDialogKind kind, const Text& filter,
                                                   int selected) {
  const std::optional<Text> answer = m_inner.chooseFile(kind, filter, selected);
  m_log.write({{"event", "filedialog"},
               {"kind", kind == FileDialogKind::Open ? "open" : "save"},
               {"answer", answer ? Json(toUtf8(*answer)) : Json(nullptr)}});
  return answer;
}

void LoggingSound::mciSend(const Text& command) {
  m_log.write({{"event", "mci"}, {"command", toUtf8(command)}});
  m_inner.mciSend(command);
}

void LoggingSound::playWave(const std::optional<Text>& path, int flags) {
  Json event = {{"event", "wave"}, {"flags", flags}};
  if (path) event["path"] = toUtf8(*path);
  m_log.write(event);
  m_inner.playWave(path, flags);
}

void LoggingSound::beep() {
  m_log.write({{"event", "beep"}});
  m_inner.beep();
}

void LoggingProcesses::start(const Text& commandLine, StartWindow window) {
  m_log.write({{"event", "start"},
               {"command", toUtf8(commandLine)},
               {"window", window == StartWindow::Normal ? "normal" : "minimised"}});
  m_inner.start(commandLine, window);
}

void LoggingProcesses::openFolder(const Text& path) {
  m_log.write({{"event", "folder"}, {"path", toUtf8(path)}});
  m_inner.openFolder(path);
}

void LoggingProcesses::exitNow(int status) {
  // Closing first brings out a delayed write error while the status can still be changed: a status
  // of 0 becomes 2 if the close or an earlier write failed.
  m_log.close();
  m_inner.exitNow(m_log.failed() ? 2 : status);
}

void LoggingProcesses::exitWindows(int flags) {
  m_log.write({{"event", "power"}, {"flags", flags}});
  // Otherwise the request is only recorded and the caller goes on running.
  if (m_carryOutPower) m_inner.exitWindows(flags);
}

}  // namespace wendro
