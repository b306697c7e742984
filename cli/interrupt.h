// Ctrl-C (SIGINT) and SIGTERM: the handler only notes the signal, and the
// long work sees it at its next pump call and stops after a whole block or
// line, so what was written stays whole. While the program waits for input
// nothing of its output is unflushed, so there the handler ends it at once.
#pragma once

void InstallInterruptHandlers();

// The signal received, 0 for none.
int InterruptSignal();

// The exit status of a run stopped by the signal: 128 + its number.
int InterruptStatus();

// Marks a blocking read of the input: a signal during it ends the process.
class InputWait {
 public:
  InputWait();
  ~InputWait();
  InputWait(const InputWait&) = delete;
  InputWait& operator=(const InputWait&) = delete;
};
