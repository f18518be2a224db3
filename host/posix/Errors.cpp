// The table from errno values to failure numbers.
#include "host/posix/Errors.h"

#include <cerrno>

#include "host/Failure.h"

namespace wendro {

int failureFromErrno(int error) {
  switch (error) {
    case ENOENT: return failure::kFileNotFound;
    case ENOSPC: return failure::kDiskFull;
    default: return failure::kPathFileAccess;
  }
}

}  // namespace wendro
