// Runs part of a test in a child process under bounds of memory and time,
// so that a fault shows as a failed test, never as a machine out of memory
// or a test run that never ends.
#pragma once

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>
#include <thread>

namespace wendro::testing_support {

// The sanitizers reserve more address space than any bound allows, so
// there the child runs with its time bound only.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kAddressSpaceBounded = false;
#else
inline constexpr bool kAddressSpaceBounded = true;
#endif

// The address space the process holds now, in bytes.
inline size_t addressSpaceInUse() {
  unsigned long pages = 0;
  if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%lu", &pages) != 1) pages = 0;
    std::fclose(statm);
  }
  return pages * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

// Runs [work] in a child whose address space may grow by [headroomMegabytes]
// beyond what it holds when it starts, whose files may grow as far, for at
// most [seconds]. The value
// [work] returns (0 to 255), or nothing when the child was killed, ran out
// of memory in a way it could not report, or ran out of time.
inline std::optional<int> runBounded(size_t headroomMegabytes, int seconds,
                                     const std::function<int()>& work) {
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    const rlim_t headroom = headroomMegabytes * 1024 * 1024;
    if (kAddressSpaceBounded) {
      const rlim_t limit = addressSpaceInUse() + headroom;
      const struct rlimit bound = {limit, limit};
      setrlimit(RLIMIT_AS, &bound);
    }
    // Files it writes are bounded as its memory is.
    const struct rlimit fileBound = {headroom, headroom};
    setrlimit(RLIMIT_FSIZE, &fileBound);
    alarm(static_cast<unsigned>(seconds));
    _exit(work());
  }
  if (child < 0) return std::nullopt;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds + 1);
  int status = 0;
  while (waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      return std::nullopt;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  if (!WIFEXITED(status)) return std::nullopt;
  return WEXITSTATUS(status);
}

}  // namespace wendro::testing_support
