// A recording fake host for unit tests.
#include "fake/FakeHost.h"

#include "core/Failure.h"
#include "host/posix/PosixFileSystem.h"

namespace wendro::testing {

// Plays scripted answers back to the code under test and records what it asked for, with no
// screen, sound device or disk. Both box calls record the request, run whileOpen and then look at
// their answer queue, so whileOpen can still queue the answer for the box that is open. File reads
// come from the files map, and uses of the store are counted when no CountedLock is alive;
// FakeDialogs sees the same lock count through its locksHeld pointer.
Answer FakeDialogs::messageBox(const Text& text, const Text& title, Buttons buttons, Icon icon,
                               Answer defaultButton) {
  boxes.push_back({text, title, buttons, icon, defaultButton});
  if (locksHeld && *locksHeld > 0) ++boxesWhileLocked;
  actWhileOpen();
  if (buttons == Buttons::Ok) return Answer::Ok;
  if (answers.empty()) return defaultButton;
  const Answer answer = answers.front();
  answers.pop_front();
  return answer;
}

std::optional<Text> FakeDialogs::inputBox(const Text& prompt, const Text&, const Text&) {
  prompts.push_back(prompt);
  actWhileOpen();
  if (inputs.empty()) return std::nullopt;
  std::optional<Text> answer = inputs.front();
  inputs.pop_front();
  return answer;
}

// A copy acts, so that what it does may replace or clear whileOpen.
void FakeDialogs::actWhileOpen() {
  if (const std::function<void()> act = whileOpen) act();
}

void FakeWindows::yield() {
  ++yields;
  if (atYield.empty() || !events) return;
  // The action leaves the queue before it runs, so an action that yields again gets the next one
  // instead of repeating itself.
  auto action = atYield.front();
  atYield.pop_front();
  action(*events);
}

void FakeSound::playWave(const std::optional<Text>& path, int flags) {
  requests.push_back(u"wave " + Text(1, static_cast<char16_t>(u'0' + flags)) +
                     (path ? u" " + *path : Text()));
}

bool TextLines::readLine(Text& line) {
  if (m_position >= m_text.size()) return false;
  size_t end = m_text.find_first_of(u"\r\n", m_position);
  const size_t contentEnd = end == Text::npos ? m_text.size() : end;
  // The line end is not counted: a line of exactly m_maximumLine characters passes. The throw
  // leaves m_position alone, so another call meets the same line.
  if (contentEnd - m_position > m_maximumLine) throw Failure{failure::kOutOfMemory};
  if (end == Text::npos) {
    end = m_text.size();
  } else if (m_text[end] == u'\r' && end + 1 < m_text.size() && m_text[end + 1] == u'\n') {
    // For "a\r\nb", end goes from 1 to 3, so the line is "a\r\n" and the next one starts at "b".
    end += 2;
  } else {
    end += 1;
  }
  line = m_text.substr(m_position, end - m_position);
  m_position = end;
  ++linesRead;
  return true;
}

namespace {

// Counts itself among the locks held while it lives.
class CountedLock : public FileLock {
 public:
  explicit CountedLock(int& held) : m_held(held) { ++m_held; }
  ~CountedLock() override { --m_held; }

 private:
  int& m_held;
};

}  // namespace

std::unique_ptr<FileLock> FakeFiles::lockExclusive(const Text&) {
  ++locksTaken;
  return std::make_unique<CountedLock>(locksHeld);
}

std::vector<Text> FakeFiles::readLines(const Text& path) {
  ++reads;
  // Counted before the lookup, so reading a missing store without a lock counts too.
  if (path == windowsFolder + u"/trnce.dat" && locksHeld == 0) ++storeUsesUnlocked;
  const auto found = files.find(path);
  if (found == files.end()) throw Failure{failure::kFileNotFound};
  return splitStoreLines(found->second);
}

std::unique_ptr<TextReader> FakeFiles::openText(const Text& path, size_t maximumLine) {
  const auto found = files.find(path);
  if (found == files.end()) throw Failure{failure::kFileNotFound};
  return std::make_unique<TextLines>(found->second, maximumLine);
}

FileStart FakeFiles::readFileStart(const Text& path, size_t count) {
  const auto found = files.find(path);
  if (found == files.end()) throw Failure{failure::kFileNotFound};
  FileStart start;
  // The size is that of the whole file, even when count cuts the bytes short.
  start.size = found->second.size();
  for (size_t i = 0; i < found->second.size() && i < count; ++i) {
    start.bytes.push_back(static_cast<char>(found->second[i]));
  }
  return start;
}

void FakeFiles::writeText(const Text& path, const Text& text) {
  // A refused write is not counted and leaves the old content in place.
  if (!storeWritable) throw Failure{failure::kPathFileAccess};
  ++writes;
  if (path == windowsFolder + u"/trnce.dat" && locksHeld == 0) ++storeUsesUnlocked;
  files[path] = text + u"\r\n";
}

Text FakeFiles::store() const {
  const auto found = files.find(windowsFolder + u"/trnce.dat");
  return found == files.end() ? Text() : found->second;
}

float FakeClock::nextRandom() {
  if (randoms.empty()) return 0;
  const float value = randoms.front();
  randoms.pop_front();
  return value;
}

}  // namespace wendro::testing
