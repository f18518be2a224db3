// Standard error silenced for a while.
#include "host/posix/QuietStandardError.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace wendro {

// Points standard error at /dev/null and keeps a duplicate of the old descriptor, which the
// destructor puts back.
QuietStandardError::QuietStandardError() {
  std::fflush(stderr);
  const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (nowhere < 0) return;
  m_saved = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
  if (m_saved >= 0 && dup2(nowhere, STDERR_FILENO) < 0) {
    close(m_saved);
    m_saved = -1;
  }
  close(nowhere);
}

QuietStandardError::~QuietStandardError() {
  if (m_saved < 0) return;
  // Flushed while the descriptor still leads to /dev/null, so nothing buffered during the silence
  // appears afterwards.
  std::fflush(stderr);
  dup2(m_saved, STDERR_FILENO);
  close(m_saved);
}

}  // namespace wendro
