// A named pipe with a thread of the test at its other end.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace wendro::testing_support {

// Made at [path], with a thread at its other end until the partner goes:
// one that writes [contents] as soon as the code under test opens the pipe
// for reading (Writes), or one that reads whatever is written (Reads). So a
// fault that opens the pipe shows as a result of the test, never as a test
// that waits for ever. The thread itself never waits on the pipe.
class FifoPartner {
 public:
  enum Role { Writes, Reads };

  FifoPartner(std::string path, Role role, std::string contents = std::string())
      : m_path(std::move(path)) {
    m_made = mkfifo(m_path.c_str(), 0600) == 0;
    if (!m_made) return;
    if (role == Writes) {
      m_thread = std::thread([this, contents = std::move(contents)] { write(contents); });
    } else {
      m_thread = std::thread([this] { read(); });
    }
  }
  FifoPartner(const FifoPartner&) = delete;
  FifoPartner& operator=(const FifoPartner&) = delete;
  ~FifoPartner() {
    m_stop = true;
    if (m_thread.joinable()) m_thread.join();
  }

  bool made() const { return m_made; }

 private:
  static void pause() { std::this_thread::sleep_for(std::chrono::milliseconds(2)); }

  // Opening for writing without waiting succeeds once there is a reader.
  void write(const std::string& contents) {
    int fd = -1;
    while (!m_stop && (fd = open(m_path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC)) < 0) pause();
    if (fd < 0) return;
    const ssize_t written = ::write(fd, contents.data(), contents.size());
    static_cast<void>(written);
    close(fd);
  }

  void read() {
    const int fd = open(m_path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return;
    char buffer[4096];
    while (!m_stop) {
      struct pollfd ready = {fd, POLLIN, 0};
      if (poll(&ready, 1, 2) > 0 && ::read(fd, buffer, sizeof buffer) <= 0) pause();
    }
    close(fd);
  }

  std::string m_path;
  bool m_made = false;
  std::atomic<bool> m_stop = false;
  std::thread m_thread;
};

}  // namespace wendro::testing_support
