// Text files of the system's code page, and the system's locations.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <string_view>

#include "core/Failure.h"
#include "host/Cp932.h"
#include "host/posix/Descriptor.h"
#include "host/posix/Errors.h"
#include "host/posix/Paths.h"
#include "host/posix/PosixFileSystem.h"
#include "host/posix/RegularFile.h"
#include "host/posix/ReplacementFile.h"

namespace wendro {
namespace {

// Appends up to [limit] more bytes of [fd] to [bytes]; false at the end of
// the file. A failed read throws its failure.
bool readMore(int fd, std::string& bytes, size_t limit) {
  // Read into a chunk of its own and appended, so that the string is never filled with
  // zeros only to be overwritten.
  char chunk[65536];
  for (;;) {
    const ssize_t got = read(fd, chunk, std::min(limit, sizeof chunk));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw Failure{failureFromErrno(errno)};
    bytes.append(chunk, static_cast<size_t>(got));
    return got > 0;
  }
}

std::string readBytes(const std::string& native) {
  Descriptor file(openRegularFile(native));
  std::string bytes;
  while (readMore(file.get(), bytes, 65536)) {
  }
  return bytes;
}

// A text file read a line at a time. CR and LF never occur inside a CP932
// character, so the bytes are cut into lines before they are decoded.
class PosixTextReader : public TextReader {
 public:
  PosixTextReader(int fd, size_t maximumLine) : m_file(fd), m_maximumLine(maximumLine) {}

  bool readLine(Text& line) override {
    size_t scanned = m_start;
    for (;;) {
      const size_t at = m_bytes.find_first_of("\r\n", scanned);
      if (at != std::string::npos) {
        size_t end = at + 1;
        // A CR that ends the bytes read so far may be the first half of CR LF.
        if (m_bytes[at] == '\r' && end == m_bytes.size() && !m_ended) {
          scanned = at;
          more(scanned);
          continue;
        }
        if (m_bytes[at] == '\r' && end < m_bytes.size() && m_bytes[end] == '\n') ++end;
        take(line, at, end);
        return true;
      }
      if (m_ended) {
        if (m_start == m_bytes.size()) return false;
        take(line, m_bytes.size(), m_bytes.size());
        return true;
      }
      // A character takes at most two bytes: a line of more is too long.
      if (m_bytes.size() - m_start > 2 * m_maximumLine) throw Failure{failure::kOutOfMemory};
      scanned = m_bytes.size();
      more(scanned);
    }
  }

 private:
  // Drops the bytes already taken and reads more; [scanned] follows them.
  void more(size_t& scanned) {
    m_bytes.erase(0, m_start);
    scanned -= m_start;
    m_start = 0;
    m_ended = !readMore(m_file.get(), m_bytes, 65536);
  }

  // The line from m_start with its content up to [contentEnd] and its line
  // end up to [end].
  void take(Text& line, size_t contentEnd, size_t end) {
    line = decodeCp932(std::string_view(m_bytes).substr(m_start, end - m_start));
    if (line.size() - (end - contentEnd) > m_maximumLine) throw Failure{failure::kOutOfMemory};
    m_start = end;
  }

  Descriptor m_file;
  size_t m_maximumLine;
  std::string m_bytes;  // read and not yet taken from m_start on
  size_t m_start = 0;
  bool m_ended = false;  // the end of the file has been read
};

bool writeAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t put = write(fd, bytes.data() + done, bytes.size() - done);
    if (put < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(put);
  }
  return true;
}

}  // namespace

std::vector<Text> splitStoreLines(const Text& text) {
  std::vector<Text> lines;
  size_t start = 0;
  const size_t n = text.size();
  while (start < n) {
    const size_t cr = text.find(u'\r', start);
    if (cr == Text::npos) {
      lines.emplace_back(text.substr(start));
      break;
    }
    lines.emplace_back(text.substr(start, cr - start));
    start = cr + 1;
    if (start < n && text[start] == u'\n') ++start;
  }
  return lines;
}

std::string textFileBytes(const Text& text) { return encodeCp932(text) + "\r\n"; }

std::vector<Text> textFileLines(std::string_view bytes) {
  return splitStoreLines(decodeCp932(bytes));
}

std::vector<Text> PosixFileSystem::readLines(const Text& path) {
  return textFileLines(readBytes(nativePath(path)));
}

std::unique_ptr<TextReader> PosixFileSystem::openText(const Text& path, size_t maximumLine) {
  return std::make_unique<PosixTextReader>(openRegularFile(nativePath(path)), maximumLine);
}

void PosixFileSystem::writeText(const Text& path, const Text& text) {
  const std::string native = nativePath(path);
  const std::string bytes = textFileBytes(text);
  // Only the program store is written so: a scratch file, which is replaced whole and need
  // not be forced to disk.
  ReplacementFile file(native, 0644);
  const int error =
      writeAll(file.fd(), bytes) ? file.commit(ReplacementFile::Replacing::Scratch) : errno;
  if (error != 0) throw Failure{failureFromErrno(error)};
}

Text PosixFileSystem::windowsDirectory() {
  const std::string directory = windowsDirectoryNative();
  // Created with its parents when first needed.
  struct stat status;
  if (stat(directory.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) {
    return textFromNative(directory);
  }
  for (size_t slash = directory.find('/', 1);; slash = directory.find('/', slash + 1)) {
    const std::string part = directory.substr(0, slash);
    mkdir(part.c_str(), 0755);
    if (slash == std::string::npos) break;
  }
  return textFromNative(directory);
}

Text PosixFileSystem::programFolder() {
  const std::string exe = executablePath();
  const size_t slash = exe.rfind('/');
  if (slash == std::string::npos) return u".";
  if (slash == 0) return u"/";
  return textFromNative(exe.substr(0, slash));
}

Text PosixFileSystem::programName() {
  Text name = programFile();
  const size_t dot = name.rfind(u'.');
  if (dot != Text::npos && dot > 0) name.resize(dot);
  return name;
}

Text PosixFileSystem::programFile() {
  std::string name = executablePath();
  const size_t slash = name.rfind('/');
  if (slash != std::string::npos) name = name.substr(slash + 1);
  return textFromNative(name);
}

}  // namespace wendro
