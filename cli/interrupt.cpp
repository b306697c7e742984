/*
 * Two flags shared with the signal handler decide whether a signal is noted for later polling or
 * ends the process at once.
 */
#include "cli/interrupt.h"

#include <unistd.h>

#include <csignal>

namespace {

volatile std::sig_atomic_t received = 0;
volatile std::sig_atomic_t waitingForInput = 0;

extern "C" void OnSignal(int signal) {
  received = signal;
  // _exit may be called from a handler, unlike exit; it runs no destructors and flushes no stdio
  // buffers. SIGINT (2) gives status 130.
  if (waitingForInput) ::_exit(128 + signal);
}

}  // namespace

void InstallInterruptHandlers() {
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  // System calls that can be restarted resume after the handler instead of failing with EINTR.
  action.sa_flags = SA_RESTART;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

int InterruptSignal() { return received; }

int InterruptStatus() { return 128 + received; }

InputWait::InputWait() {
  waitingForInput = 1;
  // A signal that came just before the wait began is not left waiting.
  if (received) ::_exit(128 + received);
}

InputWait::~InputWait() { waitingForInput = 0; }
