// Runs the built `graceful` as a user's shell would: arguments, standard
// input from a text, standard output and error caught in files.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct GracefulRun {
  int status = -1;  // the exit status; 128 + the signal for a process killed by one
  std::string out;
  std::string err;
};

struct GracefulStreams {
  std::string input;       // standard input
  std::string outputPath;  // standard output goes here when not empty
};

// Runs to its end in the current directory.
GracefulRun RunGraceful(const std::vector<std::string>& args, const GracefulStreams& streams = {});
GracefulRun RunGraceful(const std::vector<std::string>& args, std::string_view input);

// Starts it with standard input, output and error on /dev/null.
pid_t StartGraceful(const std::vector<std::string>& args);
// Waits for the process; nothing if it has not ended within `limit` (it is
// then killed).
std::optional<int> WaitForExit(pid_t pid, std::chrono::seconds limit);

// Runs it with standard error on a terminal (a pseudo-terminal) and
// returns what the terminal received.
std::string StandardErrorOnTerminal(const std::vector<std::string>& args);
