/*
 * Runs other programs for the tests with fork and execve, giving them exactly the environment and
 * working folder passed in. RunChild and StartChild prepare argument pointers and resolve the
 * program before the fork, then BecomeChild wires up the descriptors and executes it. RunChild
 * collects the output and reaps the child itself, whereas StartChild hands back a live process id
 * that the caller queries with the Child functions and must finally pass to StopChild.
 */
#include "tests/install/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace {

// The pointers borrow the strings' own storage, so the vector passed in must stay alive and
// unchanged until execve. The closing null pointer is how execve finds the end of the list.
std::vector<char*> Pointers(const std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (const std::string& s : strings) pointers.push_back(const_cast<char*>(s.c_str()));
  pointers.push_back(nullptr);
  return pointers;
}

// The program `command` names: itself when it has a slash, else the first executable
// of that name on the PATH of `environment` (execvpe would search the test's own PATH).
std::string OnPath(const std::string& command, const std::vector<std::string>& environment) {
  if (command.find('/') != std::string::npos) return command;
  std::string path;
  for (const std::string& entry : environment)
    if (entry.rfind("PATH=", 0) == 0) path = entry.substr(5);
  // For "/usr/bin:/bin" the colon at 8 gives the first folder, start becomes 9, the second folder
  // ends at size 13, and start 14 ends the loop.
  for (size_t start = 0; start <= path.size();) {
    size_t end = path.find(':', start);
    if (end == std::string::npos) end = path.size();
    const std::string candidate = path.substr(start, end - start) + "/" + command;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
    start = end + 1;
  }
  return command;  // not found: exec fails and the child ends with 127
}

// In the child after fork: only async-signal-safe calls until exec.
[[noreturn]] void BecomeChild(const char* program, char* const* argv, char* const* environment,
                              const char* folder, int in, int out) {
  // 126 keeps a folder that cannot be entered apart from a program that cannot be executed, which
  // gives 127.
  if (chdir(folder) != 0) _exit(126);
  // Copies made by dup2 do not carry the close-on-exec flag, so they survive execve while the pipe
  // ends, opened with O_CLOEXEC, are closed by it.
  dup2(in, STDIN_FILENO);
  dup2(out, STDOUT_FILENO);
  dup2(out, STDERR_FILENO);
  execve(program, argv, environment);
  _exit(127);
}

// A child killed by SIGKILL (9) gives 137, as a shell reports it.
int StatusOf(int wait_status) {
  if (WIFEXITED(wait_status)) return WEXITSTATUS(wait_status);
  if (WIFSIGNALED(wait_status)) return 128 + WTERMSIG(wait_status);
  return -1;
}

pid_t Fork() {
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  return pid;
}

}  // namespace

ChildRun RunChild(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
                  const fs::path& folder, const std::string& input) {
  // The input goes through a file, so a child that never reads cannot block the test.
  char input_name[] = "/tmp/graceful_input_XXXXXX";
  const int in = mkstemp(input_name);
  if (in < 0) throw std::runtime_error("no temporary file");
  // The open descriptor keeps the unlinked file alive, so nothing is left in /tmp however the run
  // ends.
  unlink(input_name);
  // The child shares this file offset: without the rewind it would start at the end and read no
  // input.
  if (write(in, input.data(), input.size()) != static_cast<ssize_t>(input.size()) ||
      lseek(in, 0, SEEK_SET) != 0)
    throw std::runtime_error("cannot write the input");
  int pipe_ends[2];
  if (pipe2(pipe_ends, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");

  // Everything that allocates happens before the fork, where it is still allowed. An empty argv
  // makes at(0) throw here.
  std::vector<char*> args = Pointers(argv);
  std::vector<char*> env = Pointers(environment);
  const std::string where = folder.string();
  const std::string program = OnPath(argv.at(0), environment);
  const pid_t pid = Fork();
  if (pid == 0)
    BecomeChild(program.c_str(), args.data(), env.data(), where.c_str(), in, pipe_ends[1]);
  close(in);
  // While the parent held its own write end, the read loop below would never see the end of the
  // output.
  close(pipe_ends[1]);

  ChildRun run;
  char buffer[4096];
  // The pipe is drained before waitpid: a child printing more than the pipe holds would otherwise
  // block on its write while the parent waited for it. A read interrupted by a signal is tried
  // again.
  for (;;) {
    const ssize_t n = read(pipe_ends[0], buffer, sizeof buffer);
    if (n > 0) run.output.append(buffer, static_cast<size_t>(n));
    if (n == 0 || (n < 0 && errno != EINTR)) break;
  }
  close(pipe_ends[0]);
  int wait_status = 0;
  while (waitpid(pid, &wait_status, 0) < 0 && errno == EINTR) {
  }
  run.status = StatusOf(wait_status);
  return run;
}

// A failed exec is not reported here: the id is still returned and the child ends with 126 or 127.
pid_t StartChild(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
                 const fs::path& folder) {
  const int in = open("/dev/null", O_RDONLY | O_CLOEXEC);
  const int out = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (in < 0 || out < 0) throw std::runtime_error("cannot open /dev/null");
  std::vector<char*> args = Pointers(argv);
  std::vector<char*> env = Pointers(environment);
  const std::string where = folder.string();
  const std::string program = OnPath(argv.at(0), environment);
  const pid_t pid = Fork();
  if (pid == 0) BecomeChild(program.c_str(), args.data(), env.data(), where.c_str(), in, out);
  close(in);
  close(out);
  return pid;
}

fs::path ChildProgram(pid_t pid) {
  // With an error code, read_symlink returns an empty path instead of throwing when the link
  // cannot be read.
  std::error_code error;
  return fs::read_symlink("/proc/" + std::to_string(pid) + "/exe", error);
}

fs::path ChildFolder(pid_t pid) {
  std::error_code error;
  return fs::read_symlink("/proc/" + std::to_string(pid) + "/cwd", error);
}

bool ChildRunning(pid_t pid) {
  // WNOHANG makes waitid succeed and leave si_pid 0 while the child runs. WNOWAIT leaves an ended
  // child unreaped, so StopChild can still wait for it.
  siginfo_t info{};
  return waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
         info.si_pid == 0;
}

// Also works on a child that has ended but was not reaped. Call it once per child: after reaping,
// the system may give the id to another process.
void StopChild(pid_t pid) {
  kill(pid, SIGKILL);
  int wait_status = 0;
  while (waitpid(pid, &wait_status, 0) < 0 && errno == EINTR) {
  }
}
