/*
 * Runs the graceful program as a child process and hands its exit status and output to the tests.
 * Each launcher forks, points the child's standard streams at files, /dev/null or a
 * pseudo-terminal, and then replaces the child with the program. RunGraceful and
 * StandardErrorOnTerminal wait for the child themselves, while StartGraceful returns at once and
 * leaves its caller to collect the process through WaitForExit.
 */
#include "tests/cli/run_graceful.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace fs = std::filesystem;

namespace {

// The pointers lead into the strings of args, which must stay alive and unchanged until execv; the
// null pointer ends the list.
std::vector<char*> Argv(std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (auto& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  return argv;
}

// execv returns only on failure, and the child then leaves with 127. _exit keeps it from running
// the test program's exit handlers and flushing its copied buffers.
[[noreturn]] void Exec(std::vector<std::string> args) {
  args.insert(args.begin(), GRACEFUL_PROGRAM);
  std::vector<char*> argv = Argv(args);
  ::execv(argv[0], argv.data());
  ::_exit(127);
}

void Redirect(const char* path, int fd, int flags) {
  const int opened = ::open(path, flags, 0644);
  if (opened < 0) ::_exit(126);
  ::dup2(opened, fd);
  ::close(opened);
}

// Follows the shell's convention for signals: a child killed by SIGKILL, signal 9, gives 137.
int StatusOf(int raw) {
  if (WIFEXITED(raw)) return WEXITSTATUS(raw);
  if (WIFSIGNALED(raw)) return 128 + WTERMSIG(raw);
  return -1;
}

std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

fs::path Scratch(const char* what) {
  static int serial = 0;
  return fs::temp_directory_path() /
         ("graceful_run_" + std::to_string(::getpid()) + "_" + std::to_string(++serial) + what);
}

}  // namespace

GracefulRun RunGraceful(const std::vector<std::string>& args, const GracefulStreams& streams) {
  const fs::path in = Scratch("_in");
  const fs::path out = streams.outputPath.empty() ? Scratch("_out") : fs::path(streams.outputPath);
  const fs::path err = Scratch("_err");
  // The temporary stream closes at the end of this statement, so the input is in the file before
  // the child opens it.
  std::ofstream(in, std::ios::binary) << streams.input;
  const pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    Redirect(in.c_str(), 0, O_RDONLY);
    Redirect(out.c_str(), 1, O_WRONLY | O_CREAT | O_TRUNC);
    Redirect(err.c_str(), 2, O_WRONLY | O_CREAT | O_TRUNC);
    Exec(args);
  }
  int raw = 0;
  ::waitpid(pid, &raw, 0);
  GracefulRun run;
  run.status = StatusOf(raw);
  // With an output path given by the caller, run.out stays empty and the file is left in place.
  if (streams.outputPath.empty()) {
    run.out = Slurp(out);
    fs::remove(out);
  }
  run.err = Slurp(err);
  fs::remove(in);
  fs::remove(err);
  return run;
}

GracefulRun RunGraceful(const std::vector<std::string>& args, std::string_view input) {
  return RunGraceful(args, GracefulStreams{std::string(input), {}});
}

pid_t StartGraceful(const std::vector<std::string>& args) {
  const pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    Redirect("/dev/null", 0, O_RDONLY);
    Redirect("/dev/null", 1, O_WRONLY);
    Redirect("/dev/null", 2, O_WRONLY);
    Exec(args);
  }
  return pid;
}

std::optional<int> WaitForExit(pid_t pid, std::chrono::seconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  for (;;) {
    int raw = 0;
    if (::waitpid(pid, &raw, WNOHANG) == pid) return StatusOf(raw);
    // Past the limit the child is killed and still waited for, so no zombie remains; nullopt tells
    // this from a real status.
    if (std::chrono::steady_clock::now() > end) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &raw, 0);
      return std::nullopt;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

std::string StandardErrorOnTerminal(const std::vector<std::string>& args) {
  int terminal = -1;
  int side = -1;
  if (::openpty(&terminal, &side, nullptr, nullptr, nullptr) != 0) {
    throw std::runtime_error("no pseudo-terminal");
  }
  const pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    ::close(terminal);
    Redirect("/dev/null", 0, O_RDONLY);
    Redirect("/dev/null", 1, O_WRONLY);
    ::dup2(side, 2);
    ::close(side);
    Exec(args);
  }
  ::close(side);
  std::string received;
  char chunk[4096];
  // The parent has closed its copy of the child's side, so reading ends once the last writer is
  // gone. Waiting for the child before reading could hang on a full terminal buffer.
  for (;;) {
    pollfd ready{terminal, POLLIN, 0};
    if (::poll(&ready, 1, 100) > 0) {
      const ssize_t got = ::read(terminal, chunk, sizeof chunk);
      if (got <= 0) break;  // the last writer has gone
      received.append(chunk, static_cast<std::size_t>(got));
    }
  }
  ::close(terminal);
  int raw = 0;
  ::waitpid(pid, &raw, 0);
  return received;
}
