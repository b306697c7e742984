// graceful: the finder and the counter on the command line, no window.
#include "cli/command_line.h"
#include "cli/interrupt.h"

int main(int argc, char** argv) {
  InstallInterruptHandlers();
  return RunCommandLine(argc, argv);
}
