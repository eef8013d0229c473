// The handler of the signals that end a run: the registered clean-up
// actions, then the signal again with its default action.
#include "frontend/signal_cleanup.h"

namespace {

constexpr int kRunEndingSignals[] = {SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGPIPE};
// The working copy and the link's port today; room for a few more.
constexpr int kMaxCleanups = 4;

SignalCleanup cleanups[kMaxCleanups];
volatile sig_atomic_t cleanup_count = 0;

sigset_t run_ending_signals() {
  sigset_t set;
  sigemptyset(&set);
  for (int sig : kRunEndingSignals) sigaddset(&set, sig);
  return set;
}

// The other run-ending signals are held off while it runs (sa_mask), so
// each clean-up runs once. The signal is raised again with its default
// action and let through, which ends the process as the signal would have.
void on_run_ending_signal(int sig) {
  run_signal_cleanups();
  signal(sig, SIG_DFL);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, sig);
  sigprocmask(SIG_UNBLOCK, &only, nullptr);
  raise(sig);
}

}  // namespace

void install_signal_cleanup() {
  struct sigaction action {};
  action.sa_handler = on_run_ending_signal;
  action.sa_mask = run_ending_signals();
  for (int sig : kRunEndingSignals) {
    struct sigaction before {};
    if (sigaction(sig, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
    sigaction(sig, &action, nullptr);
  }
}

// A signal during the run from the exit routine runs the actions again
// from the start, and the process ends there: each action finds out itself
// what is left to undo.
void run_signal_cleanups() {
  for (int i = 0; i < cleanup_count; i++) cleanups[i]();
}

void add_signal_cleanup(SignalCleanup action) {
  SignalsHeld held;
  for (int i = 0; i < cleanup_count; i++)
    if (cleanups[i] == action) return;
  if (cleanup_count == kMaxCleanups) return;
  cleanups[cleanup_count] = action;
  cleanup_count = cleanup_count + 1;
}

SignalsHeld::SignalsHeld() {
  sigset_t set = run_ending_signals();
  sigprocmask(SIG_BLOCK, &set, &before_);
}

SignalsHeld::~SignalsHeld() { sigprocmask(SIG_SETMASK, &before_, nullptr); }
