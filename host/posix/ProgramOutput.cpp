// What a tool of the system prints.
#include "host/posix/ProgramOutput.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "host/posix/Descriptor.h"

namespace wendro {

// Starts the program with its standard output joined to a pipe, gathers what arrives until the
// pipe ends, and only then waits for the exit status. Waiting first could hang, since a child that
// has filled the pipe stops until someone reads.
std::optional<std::string> programOutput(const std::string& program,
                                         const std::vector<std::string>& arguments, int& status) {
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  int pipeEnds[2];
  if (pipe2(pipeEnds, O_CLOEXEC) != 0) return std::nullopt;
  Descriptor reading(pipeEnds[0]);
  Descriptor writing(pipeEnds[1]);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  // The pipe's own descriptors close at exec; the copy made here does not carry that flag, so it
  // stays open in the child.
  posix_spawn_file_actions_adddup2(&actions, writing.get(), STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  const int started = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (started != 0) return std::nullopt;
  // The reads below report the end only when no writing end is left open, so the parent's own goes
  // first.
  writing.close();
  std::string output;
  char buffer[65536];
  for (;;) {
    const ssize_t got = read(reading.get(), buffer, sizeof buffer);
    if (got > 0) {
      output.append(buffer, static_cast<size_t>(got));
    } else if (got == 0 || errno != EINTR) {
      break;
    }
  }
  int how = 0;
  while (waitpid(child, &how, 0) < 0) {
    if (errno != EINTR) return std::nullopt;
  }
  if (!WIFEXITED(how)) return std::nullopt;
  status = WEXITSTATUS(how);
  return output;
}

}  // namespace wendro
