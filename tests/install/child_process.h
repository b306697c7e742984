// Runs installed programs the way a user's shell would: a command looked up on the
// PATH of the environment given, in a working folder of the test's choosing, with
// nothing inherited from the test's own environment.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

struct ChildRun {
  int status = -1;     // the exit status, or 128 + signal
  std::string output;  // standard output and standard error together
};

// `environment` holds "NAME=value" entries; `argv[0]` without a slash is looked up on
// its PATH (127 when not found, as in a shell). Waits for the child and returns what it printed.
ChildRun RunChild(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
                  const fs::path& folder, const std::string& input = "");

// Starts the child with its output discarded and returns its process id.
pid_t StartChild(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
                 const fs::path& folder);

// The program a running child executes now (it changes when the child calls exec),
// empty once the child has ended.
fs::path ChildProgram(pid_t pid);
// The child's working folder.
fs::path ChildFolder(pid_t pid);
// Whether the child has not ended (without reaping it).
bool ChildRunning(pid_t pid);
// Kills and reaps the child.
void StopChild(pid_t pid);
