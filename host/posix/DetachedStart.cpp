// Starting a program that runs on its own, detached from this process.
#include "host/posix/DetachedStart.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "core/Failure.h"
#include "host/posix/Errors.h"

namespace wendro {
namespace {

// Every descriptor above standard error is closed when the program starts.
// Between fork and exec only async-signal-safe calls are allowed, so the
// fallback loop bound is computed before forking.
void closeOthersOnExec(int highestDescriptor) {
  if (close_range(3, ~0U, CLOSE_RANGE_CLOEXEC) == 0) return;
  for (int fd = 3; fd <= highestDescriptor; ++fd) fcntl(fd, F_SETFD, FD_CLOEXEC);
}

// Signal handling is not inherited from us: default actions, nothing blocked.
void resetSignals() {
  struct sigaction standard {};
  standard.sa_handler = SIG_DFL;
  for (int signal = 1; signal < NSIG; ++signal) sigaction(signal, &standard, nullptr);
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
}

[[noreturn]] void reportAndExit(int reportFd, int error) {
  while (write(reportFd, &error, sizeof error) < 0 && errno == EINTR) {
  }
  _exit(127);
}

int highestDescriptor() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return 65535;
  return static_cast<int>(limit.rlim_cur > 1048576 ? 1048576 : limit.rlim_cur) - 1;
}

}  // namespace

void startDetached(const std::string& program, const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  argv.reserve(arguments.size() + 1);
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  const int highest = highestDescriptor();

  // The program's start is reported through a pipe that closes on exec: end
  // of file means it started, an errno value means it did not.
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) throw Failure{failureFromErrno(errno)};
  const pid_t middle = fork();
  if (middle < 0) {
    const int error = errno;
    close(report[0]);
    close(report[1]);
    throw Failure{failureFromErrno(error)};
  }
  if (middle == 0) {
    // The middle process starts the program and ends at once, so that the
    // program is handed to init.
    close(report[0]);
    setsid();
    const pid_t started = fork();
    if (started < 0) reportAndExit(report[1], errno);
    if (started > 0) _exit(0);
    closeOthersOnExec(highest);
    resetSignals();
    execve(program.c_str(), argv.data(), environ);
    reportAndExit(report[1], errno);
  }
  close(report[1]);
  while (waitpid(middle, nullptr, 0) < 0 && errno == EINTR) {
  }
  int error = 0;
  ssize_t got;
  while ((got = read(report[0], &error, sizeof error)) < 0 && errno == EINTR) {
  }
  close(report[0]);
  if (got == static_cast<ssize_t>(sizeof error)) throw Failure{failureFromErrno(error)};
}

}  // namespace wendro
