// Program files as the editor reads and writes them, and the paths it accepts as programs.
#include "editor/ProgramFiles.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstring>

#include "core/Failure.h"
#include "editor/EditorTexts.h"
#include "engine/ErrorReporter.h"
#include "engine/Messages.h"
#include "host/ProgramFile.h"
#include "host/qt/QtText.h"

namespace wendro {
namespace {

constexpr TextView kLineEnd = u"\r\n";

bool endsWithLineEnd(TextView text) { return text.ends_with(kLineEnd); }

struct Reason {
  int error;
  TextView text;
};

constexpr Reason kReasons[] = {
    {EACCES, editor_text::kReasonDenied},   {EPERM, editor_text::kReasonDenied},
    {ENOSPC, editor_text::kReasonDiskFull}, {EDQUOT, editor_text::kReasonDiskFull},
    {ENOENT, editor_text::kReasonNoPath},   {ENOTDIR, editor_text::kReasonNoPath},
    {EROFS, editor_text::kReasonReadOnly},  {EISDIR, editor_text::kReasonFolder},
};

}  // namespace

ProgramText editorTextFromBytes(std::string_view bytes) {
  ProgramText program = programText(bytes);
  if (!program.text.empty() && !endsWithLineEnd(program.text)) program.text += kLineEnd;
  return program;
}

std::string programFileBytes(TextView text, ProgramEncoding encoding) {
  std::string bytes = encodedProgram(text, encoding);
  if (!endsWithLineEnd(text)) bytes += "\r\n";
  return bytes;
}

Text failureReason(int error) {
  for (const Reason& reason : kReasons) {
    if (reason.error == error) return Text(reason.text);
  }
  return fromUtf8(std::strerror(error));
}

std::optional<ProgramText> ReadProgramFile(const std::string& path, Text& reason) {
  // Only a plain file is read: a device or a pipe could keep the editor waiting for ever.
  const QFileInfo info(QString::fromStdString(path));
  if (info.exists() && !info.isFile()) {
    reason = failureReason(info.isDir() ? EISDIR : EACCES);
    return std::nullopt;
  }
  // No larger than the runner reads: a file of hundreds of megabytes would keep the editor
  // loading for minutes in gigabytes.
  if (info.exists() && info.size() > kMaximumProgramFileBytes) {
    reason = Text(editor_text::kReasonTooLarge);
    return std::nullopt;
  }
  QFile file(QString::fromStdString(path));
  errno = 0;
  if (!file.open(QIODevice::ReadOnly)) {
    reason = failureReason(errno ? errno : EACCES);
    return std::nullopt;
  }
  // Read up to one byte past the bound, in case the file has grown since it was looked at.
  const QByteArray bytes = file.read(kMaximumProgramFileBytes + 1);
  if (file.error() != QFileDevice::NoError) {
    reason = failureReason(errno ? errno : EIO);
    return std::nullopt;
  }
  if (bytes.size() > kMaximumProgramFileBytes) {
    reason = Text(editor_text::kReasonTooLarge);
    return std::nullopt;
  }
  return editorTextFromBytes(
      std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

namespace {

// Gives the new file of a save the owner, group and mode of the file it replaces, where the
// system allows: a file saved by another user, the superuser among them, stays its owner's.
// What cannot be given is left as the new file has it.
void keepOwnerAndMode(int fd, const std::string& path) {
  struct stat old {};
  if (::stat(path.c_str(), &old) != 0 || !S_ISREG(old.st_mode)) return;
  if (fchown(fd, old.st_uid, old.st_gid) != 0) {
    if (fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) return;
  }
  // A change of owner clears the set-user and set-group bits.
  fchmod(fd, old.st_mode & 07777);
}

}  // namespace

bool WriteProgramFile(const std::string& path, TextView text, ProgramEncoding encoding,
                      Text& reason) {
  const std::string bytes = programFileBytes(text, encoding);
  QSaveFile file(QString::fromStdString(path));
  // A file that cannot be replaced by renaming (for example in a folder that is not
  // writable) is written in place only when that was allowed; here it is refused, so that
  // a failure can never leave it half-written.
  file.setDirectWriteFallback(false);
  errno = 0;
  if (!file.open(QIODevice::WriteOnly)) {
    reason = failureReason(errno ? errno : EACCES);
    return false;
  }
  // Every write and the flush are checked: a full disk must not commit a short file.
  const qint64 written = file.write(bytes.data(), static_cast<qint64>(bytes.size()));
  if (written != static_cast<qint64>(bytes.size()) || !file.flush()) {
    const int error = errno ? errno : ENOSPC;
    file.cancelWriting();
    reason = failureReason(error);
    return false;
  }
  keepOwnerAndMode(file.handle(), path);
  if (!file.commit()) {
    reason = failureReason(errno ? errno : EACCES);
    return false;
  }
  return true;
}

std::optional<UnstorableCharacter> findUnstorable(TextView text) {
  const std::vector<UnstorableCharacter> found = unstorableCharacters(text, 1);
  if (found.empty()) return std::nullopt;
  return found.front();
}

Text FileExtension(TextView path) {
  const size_t dot = path.rfind(u'.');
  return dot == TextView::npos ? Text() : Text(path.substr(dot + 1));
}

bool CheckProgramPath(const Text& path, Dialogs& dialogs) {
  if (path.empty()) return false;
  struct stat attributes {};
  if (::stat(toUtf8(path).c_str(), &attributes) != 0) {
    // Only a path that names nothing is reported; one that cannot be looked at for another
    // reason is refused silently.
    if (errno == ENOENT || errno == ENOTDIR) {
      dialogs.messageBox(Text(editorMessageText(failure::kFileNotFound).value_or(TextView())),
                         Text(message::kEditorTitle), Buttons::Ok, Icon::Critical, Answer::Ok);
    }
    return false;
  }
  if (S_ISDIR(attributes.st_mode)) return false;
  if (fromQString(toQString(FileExtension(path)).toLower()) == u"prg") return true;
  dialogs.messageBox(path + u"\r\n" + Text(editor_text::kNotProgramFile),
                     Text(message::kEditorTitle), Buttons::Ok, Icon::Critical, Answer::Ok);
  return false;
}

}  // namespace wendro
