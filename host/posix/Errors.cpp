// The table from errno values to failure numbers.
#include "host/posix/Errors.h"

#include <sys/stat.h>

#include <cerrno>

#include "core/Failure.h"
#include "host/posix/Paths.h"

namespace wendro {
namespace {

struct ErrnoFailure {
  int error;
  int number;
};

// Searched from the top, so an errno value belongs here once. Several values share a failure
// number, which therefore does not tell the errno value back. EAGAIN stands beside ENOMEM: fork
// reports it when no process can be created.
constexpr ErrnoFailure kTable[] = {
    {ENOENT, failure::kFileNotFound},
    {ENOTDIR, failure::kPathNotFound},
    {EACCES, failure::kPathFileAccess},
    {EPERM, failure::kPathFileAccess},
    {EROFS, failure::kPathFileAccess},
    {EEXIST, failure::kPathFileAccess},
    {EISDIR, failure::kPathFileAccess},
    {ENOTEMPTY, failure::kPathFileAccess},
    {ENAMETOOLONG, failure::kPathFileAccess},
    {ELOOP, failure::kPathFileAccess},
    {ETXTBSY, failure::kPathFileAccess},
    {EBUSY, failure::kPathFileAccess},
    {ENOEXEC, failure::kPathFileAccess},
    {ENOSPC, failure::kDiskFull},
    {EDQUOT, failure::kDiskFull},
    {EFBIG, failure::kDiskFull},
    {ENOMEM, failure::kOutOfMemory},
    {EAGAIN, failure::kOutOfMemory},
    {E2BIG, failure::kParameter},
    {EMFILE, failure::kTooManyFiles},
    {ENFILE, failure::kTooManyFiles},
    {ENXIO, failure::kDeviceUnavailable},
    {ENODEV, failure::kDeviceUnavailable},
    {EIO, failure::kDiskNotReady},
};

// stat follows links, so a link to a folder counts as one; a path that cannot be examined does
// not.
bool isFolder(const std::string& native) {
  struct stat info;
  return stat(native.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

int failureFromErrno(int error) {
  for (const ErrnoFailure& entry : kTable) {
    if (entry.error == error) return entry.number;
  }
  // Reached by a value the table does not list, 0 included.
  return failure::kInternal;
}

int failureFromErrno(int error, const std::string& native) {
  // ENOENT does not say which part of the path is missing, so the folder is looked up afterwards:
  // for /a/b.txt without /a this gives kPathNotFound, with /a the table's kFileNotFound.
  if (error == ENOENT && !isFolder(folderOfNative(native))) return failure::kPathNotFound;
  return failureFromErrno(error);
}

int folderFailureFromErrno(int error) {
  return error == ENOENT ? failure::kPathNotFound : failureFromErrno(error);
}

}  // namespace wendro
