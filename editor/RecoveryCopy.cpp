// Recovery copies of unsaved text, and those that editors no longer running left behind.
#include "editor/RecoveryCopy.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QUrl>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <map>
#include <utility>

#include "editor/ProgramFiles.h"

namespace wendro {
namespace {

// The first line of every copy, and the names of its header lines.
constexpr std::string_view kFirstLine = "Wendro recovery copy\n";
constexpr std::string_view kPathKey = "path=";
constexpr std::string_view kFileKey = "file=";
constexpr std::string_view kEncodingKey = "encoding=";
// Every name of a copy, its lock file and what a cut-short write leaves starts so.
constexpr const char* kNameStart = "recovery-";
constexpr const char* kCopyEnd = ".copy";
constexpr const char* kLockEnd = ".lock";
// No copy of a program file, whose text is at most 16 MB in the code page, comes near this.
constexpr qint64 kMaximumCopyBytes = 8 * kMaximumProgramFileBytes;

constexpr ProgramEncoding kEncodings[] = {ProgramEncoding::Cp932, ProgramEncoding::Utf8,
                                          ProgramEncoding::Utf8WithMark};

std::string headerValue(std::string_view value) {
  return QUrl::toPercentEncoding(QByteArray(value.data(), static_cast<qsizetype>(value.size())))
      .toStdString();
}

std::string fromHeaderValue(std::string_view value) {
  return QByteArray::fromPercentEncoding(
             QByteArray(value.data(), static_cast<qsizetype>(value.size())))
      .toStdString();
}

// Opens (making it when missing, or only making it with O_EXCL in [extraFlags]) the lock file
// [path], never through a link, and takes its lock with [operation]; -1 when it is held by
// another process (LOCK_NB) or cannot be opened. The descriptor is closed on exec, so that a
// program the editor starts never holds the lock past the editor's end.
int openLocked(const std::string& path, int operation, int extraFlags = 0) {
  const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | extraFlags, 0600);
  if (fd < 0) return -1;
  while (flock(fd, operation) != 0) {
    if (errno != EINTR) {
      const int error = errno;
      close(fd);
      errno = error;
      return -1;
    }
  }
  return fd;
}

// True when the process that a key (recovery-PID-RANDOM) names is running.
bool processRunning(const std::string& key) {
  const long pid = std::strtol(key.c_str() + std::strlen(kNameStart), nullptr, 10);
  return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
}

// The folder made when missing, private to its user.
bool makeFolder(const std::string& folder, int& error) {
  const QFileInfo info(QString::fromStdString(folder));
  if (!QDir().mkpath(info.absolutePath())) {
    error = errno ? errno : EACCES;
    return false;
  }
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
    error = errno;
    return false;
  }
  return true;
}

// What a copy in the folder is: its key (recovery-PID-RANDOM) before the first dot.
std::string keyOf(const QString& name) {
  return name.section(QLatin1Char('.'), 0, 0).toStdString();
}

}  // namespace

std::string recoveryFolder() {
  const char* state = std::getenv("XDG_STATE_HOME");
  const std::string base = state && state[0] == '/'
                               ? std::string(state)
                               : QDir::homePath().toStdString() + "/.local/state";
  return base + "/wendro";
}

std::string recoveryBytes(const RecoveryContent& content) {
  std::string bytes(kFirstLine);
  bytes += std::string(kPathKey) + headerValue(toUtf8(content.path)) + "\n";
  bytes += std::string(kFileKey) + headerValue(content.file) + "\n";
  bytes += std::string(kEncodingKey) + toUtf8(encodingName(content.program.encoding)) + "\n";
  // The text in UTF-8, which holds every character whatever the encoding of the file.
  bytes += "\n" + toUtf8(content.program.text);
  return bytes;
}

std::optional<RecoveryContent> recoveryContent(std::string_view bytes) {
  if (!bytes.starts_with(kFirstLine)) return std::nullopt;
  bytes.remove_prefix(kFirstLine.size());
  RecoveryContent content;
  bool encodingNamed = false;
  for (;;) {
    const size_t end = bytes.find('\n');
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view line = bytes.substr(0, end);
    bytes.remove_prefix(end + 1);
    if (line.empty()) break;
    if (line.starts_with(kPathKey)) {
      content.path = fromUtf8(fromHeaderValue(line.substr(kPathKey.size())));
    } else if (line.starts_with(kFileKey)) {
      content.file = fromHeaderValue(line.substr(kFileKey.size()));
    } else if (line.starts_with(kEncodingKey)) {
      const Text name = fromUtf8(line.substr(kEncodingKey.size()));
      for (const ProgramEncoding encoding : kEncodings) {
        if (encodingName(encoding) == name) {
          content.program.encoding = encoding;
          encodingNamed = true;
        }
      }
    }
  }
  if (!encodingNamed) return std::nullopt;
  content.program.text = fromUtf8(bytes);
  return content;
}

RecoveryCopy::RecoveryCopy(std::string folder) : m_folder(std::move(folder)) {
  const std::string key = std::string(kNameStart) + std::to_string(getpid()) + "-" +
                          QString::number(QRandomGenerator::system()->generate(), 16)
                              .rightJustified(8, QLatin1Char('0'))
                              .toStdString();
  m_copyFile = m_folder + "/" + key + kCopyEnd;
  m_lockFile = m_folder + "/" + key + kLockEnd;
}

RecoveryCopy::~RecoveryCopy() {
  if (m_lock < 0) return;
  // With no copy left, the lock file has nothing to guard.
  if (!m_written) ::unlink(m_lockFile.c_str());
  close(m_lock);
}

bool RecoveryCopy::takeLock(Text& reason) {
  if (m_lock >= 0) return true;
  int error = 0;
  if (!makeFolder(m_folder, error)) {
    reason = failureReason(error);
    return false;
  }
  // A name of its own, made here: never one another process holds or a link points from.
  // Another editor's start may look at it for a moment before it is locked: it is waited for.
  m_lock = openLocked(m_lockFile, LOCK_EX, O_EXCL);
  if (m_lock < 0) {
    reason = failureReason(errno ? errno : EACCES);
    return false;
  }
  return true;
}

bool RecoveryCopy::write(const RecoveryContent& content, Text& reason) {
  errno = 0;
  if (!takeLock(reason)) return false;
  const std::string bytes = recoveryBytes(content);
  QSaveFile file(QString::fromStdString(m_copyFile));
  file.setDirectWriteFallback(false);
  if (!file.open(QIODevice::WriteOnly)) {
    reason = failureReason(errno ? errno : EACCES);
    return false;
  }
  // The text may be private: the copy is its user's alone. Every write, the flush and the
  // forcing to the disk are checked, so that a full disk or a power cut never leaves a short
  // copy in place of a whole one.
  fchmod(file.handle(), 0600);
  const qint64 written = file.write(bytes.data(), static_cast<qint64>(bytes.size()));
  if (written != static_cast<qint64>(bytes.size()) || !file.flush() || fsync(file.handle()) != 0) {
    const int error = errno ? errno : ENOSPC;
    file.cancelWriting();
    reason = failureReason(error);
    return false;
  }
  if (!file.commit()) {
    reason = failureReason(errno ? errno : EACCES);
    return false;
  }
  // The rename itself reaches the disk with the folder.
  const int folder = open(m_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    fsync(folder);
    close(folder);
  }
  m_written = true;
  return true;
}

void RecoveryCopy::remove() {
  if (!m_written) return;
  ::unlink(m_copyFile.c_str());
  m_written = false;
}

OrphanedCopy::OrphanedCopy(std::string copyFile, std::string lockFile, int lock,
                           RecoveryContent content, QDateTime written)
    : m_copyFile(std::move(copyFile)),
      m_lockFile(std::move(lockFile)),
      m_lock(lock),
      m_content(std::move(content)),
      m_written(std::move(written)) {}

OrphanedCopy::OrphanedCopy(OrphanedCopy&& other) noexcept
    : m_copyFile(std::move(other.m_copyFile)),
      m_lockFile(std::move(other.m_lockFile)),
      m_lock(std::exchange(other.m_lock, -1)),
      m_content(std::move(other.m_content)),
      m_written(std::move(other.m_written)) {}

OrphanedCopy& OrphanedCopy::operator=(OrphanedCopy&& other) noexcept {
  std::swap(m_copyFile, other.m_copyFile);
  std::swap(m_lockFile, other.m_lockFile);
  std::swap(m_lock, other.m_lock);
  std::swap(m_content, other.m_content);
  std::swap(m_written, other.m_written);
  return *this;
}

OrphanedCopy::~OrphanedCopy() {
  if (m_lock >= 0) close(m_lock);
}

void OrphanedCopy::remove() {
  // The copy first: a lock file without its copy is only litter, the next start clears it.
  ::unlink(m_copyFile.c_str());
  ::unlink(m_lockFile.c_str());
}

std::vector<OrphanedCopy> orphanedCopies(const std::string& folder) {
  const QDir dir(QString::fromStdString(folder));
  std::map<std::string, std::vector<QString>> byKey;
  for (const QString& name :
       dir.entryList({QLatin1String(kNameStart) + QLatin1Char('*')}, QDir::Files | QDir::Hidden)) {
    byKey[keyOf(name)].push_back(name);
  }
  std::vector<OrphanedCopy> found;
  for (const auto& [key, names] : byKey) {
    const std::string copyFile = folder + "/" + key + kCopyEnd;
    const std::string lockFile = folder + "/" + key + kLockEnd;
    // A lock held is an editor still running: its files are its own.
    const int lock = openLocked(lockFile, LOCK_EX | LOCK_NB);
    if (lock < 0) continue;
    // What a write cut short left (a temporary file of the copy) goes.
    bool copied = false;
    for (const QString& name : names) {
      const std::string path = folder + "/" + name.toStdString();
      if (path == copyFile) {
        copied = true;
      } else if (path != lockFile) {
        ::unlink(path.c_str());
      }
    }
    const QFileInfo copyInfo(QString::fromStdString(copyFile));
    QFile copy(copyInfo.filePath());
    std::optional<RecoveryContent> content;
    if (copied && copyInfo.isFile() && copyInfo.size() <= kMaximumCopyBytes &&
        copy.open(QIODevice::ReadOnly)) {
      const QByteArray bytes = copy.readAll();
      content = recoveryContent(std::string_view(bytes.constData(), bytes.size()));
    }
    if (!copied) {
      // A lock file alone is litter once its editor has gone; a running one may be about to
      // lock it for its first copy.
      if (!processRunning(key)) ::unlink(lockFile.c_str());
      close(lock);
      continue;
    }
    // A file that is not a copy of ours is left as it stands.
    if (!content) {
      close(lock);
      continue;
    }
    OrphanedCopy orphan(copyFile, lockFile, lock, std::move(*content), copyInfo.lastModified());
    // A copy older than its file was overtaken by a later save of it.
    const QFileInfo file(QString::fromStdString(orphan.content().file));
    if (!orphan.content().file.empty() && file.exists() &&
        file.lastModified() >= orphan.written()) {
      orphan.remove();
      continue;
    }
    found.push_back(std::move(orphan));
  }
  std::ranges::stable_sort(found, std::greater<>(), &OrphanedCopy::written);
  return found;
}

}  // namespace wendro
