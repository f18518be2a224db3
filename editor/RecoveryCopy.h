// Recovery copies: the unsaved text of an editor kept in a file of its own, so that a killed
// editor or a power cut loses nothing typed, and the copies that editors no longer running
// left behind.
#pragma once

#include <QDateTime>
#include <optional>
#include <string>
#include <vector>

#include "core/Text.h"
#include "host/ProgramFile.h"

namespace wendro {

// What a recovery copy holds: the text and where it belongs.
struct RecoveryContent {
  Text path;         // CurrentPath as it was given; empty for a text never saved
  std::string file;  // the same file as an absolute native path; empty for none
  ProgramText program;
  bool operator==(const RecoveryContent&) const = default;
};

// The folder of the recovery copies: wendro/ in $XDG_STATE_HOME, or in ~/.local/state when
// that is not set to an absolute path.
std::string recoveryFolder();

// The recovery copy of one editor, named after its process and a random part, so that editors
// open at the same time each keep their own. A lock of its own lock file is held from the
// first write until the editor ends: a copy whose lock can be taken belongs to no running
// editor.
class RecoveryCopy {
 public:
  explicit RecoveryCopy(std::string folder);
  // Gives the lock up. A copy still there stays, for the next start to offer: the text in it
  // was neither saved nor discarded.
  ~RecoveryCopy();
  RecoveryCopy(const RecoveryCopy&) = delete;
  RecoveryCopy& operator=(const RecoveryCopy&) = delete;

  // Writes [content] as the copy, replacing the last one whole (a new file renamed over it,
  // forced to the disk). False, with [reason] set, when it could not be written; the last copy
  // then stays as it was.
  bool write(const RecoveryContent& content, Text& reason);
  // Removes the copy, if there is one.
  void remove();
  bool exists() const { return m_written; }
  // The copy's file.
  const std::string& file() const { return m_copyFile; }

 private:
  bool takeLock(Text& reason);

  std::string m_folder;
  std::string m_copyFile;
  std::string m_lockFile;
  int m_lock = -1;  // the lock file, held locked; -1 before the first write
  bool m_written = false;
};

// A copy left by an editor that is no longer running, held (its lock taken) while it lives,
// so that no other editor starting at the same time offers it too.
class OrphanedCopy {
 public:
  OrphanedCopy(std::string copyFile, std::string lockFile, int lock, RecoveryContent content,
               QDateTime written);
  ~OrphanedCopy();
  OrphanedCopy(OrphanedCopy&& other) noexcept;
  OrphanedCopy& operator=(OrphanedCopy&& other) noexcept;
  OrphanedCopy(const OrphanedCopy&) = delete;
  OrphanedCopy& operator=(const OrphanedCopy&) = delete;

  const RecoveryContent& content() const { return m_content; }
  // When the copy was last written.
  const QDateTime& written() const { return m_written; }
  // Removes the copy and its lock file: its text was restored or discarded.
  void remove();

 private:
  std::string m_copyFile;
  std::string m_lockFile;
  int m_lock;
  RecoveryContent m_content;
  QDateTime m_written;
};

// The copies in [folder] of editors no longer running that hold text newer than its file (or
// of a text never saved, or whose file is gone), the newest first. Copies older than their
// file, which a later save has overtaken, and what a write cut short left behind, are removed
// on the way; copies of running editors are left alone.
std::vector<OrphanedCopy> orphanedCopies(const std::string& folder);

// The bytes of a recovery copy of [content], and back; nothing for bytes that are not one.
std::string recoveryBytes(const RecoveryContent& content);
std::optional<RecoveryContent> recoveryContent(std::string_view bytes);

}  // namespace wendro
