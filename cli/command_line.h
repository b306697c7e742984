// The command line: parses the arguments, runs the command and turns its
// faults into messages on standard error and exit statuses.
#pragma once

// Returns the exit status.
int RunCommandLine(int argc, char** argv);
