// An exclusive file lock, held while it lives.
#pragma once

namespace wendro {

// Held while it lives: an exclusive lock that other processes wait for.
class FileLock {
 public:
  virtual ~FileLock() = default;
};

}  // namespace wendro
