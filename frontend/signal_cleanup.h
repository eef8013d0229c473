// The signals that end a run from outside: SIGINT (Ctrl-C), SIGQUIT
// (Ctrl-\), SIGTERM, SIGHUP and SIGPIPE (the reader of the output went
// away). On one of them the run puts back what it changed outside itself
// (the serial port's settings, the working copy of the source in the
// folder), then ends as the signal would have ended it.
#pragma once
#include <signal.h>

// A clean-up action run by the signal handler. It may make async-signal-safe
// calls only, and finds out itself whether there is anything to undo.
using SignalCleanup = void (*)();

// Installs the handler for each of these signals that is not ignored (a
// program started with SIGINT ignored, in the background, keeps it ignored).
void install_signal_cleanup();

// Adds an action to the handler's; adding the same action again changes nothing.
void add_signal_cleanup(SignalCleanup action);

// Runs the registered actions now: the exit routine's part, so that a run
// that ends with the port still open (memory exhausted during a download,
// say) puts it back as a signal's clean-up would.
void run_signal_cleanups();

// Holds these signals off while it lives, so that the handler never sees
// the state of a clean-up half changed. Held only around bookkeeping, never
// across a call that can block, so that a signal always ends the run.
class SignalsHeld {
 public:
  SignalsHeld();
  ~SignalsHeld();
  SignalsHeld(const SignalsHeld &) = delete;
  SignalsHeld &operator=(const SignalsHeld &) = delete;

 private:
  sigset_t before_;
};
