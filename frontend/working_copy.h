// The working copy of the source (NAME.ba~ beside it), which the run writes,
// reads back and removes at its end. A run owns it from its claim to its
// release: the claim opens the file without truncating it and locks it
// (flock), so a second run on the same source finds it in use and touches
// nothing. The system drops the lock with its holder, so a run that was
// killed leaves at most a stale file, which the next run claims.
#pragma once
#include <cstdio>

enum class WorkingCopyClaim {
  kOwned,     // this run holds the file at the name
  kInUse,     // another live run holds it: this run must not touch it
  kUnopened,  // it could not be opened (or is not a regular file)
};

// Opens and locks `path` without waiting for another run. The open itself
// may block (a FIFO of that name waits for a reader) with the signals let
// through; a signal during the claim removes the file only when no other
// run holds it.
WorkingCopyClaim claim_working_copy(const char *path);

// Empties the owned working copy and gives a stream that writes it; nullptr
// when the claim did not give this run the file, or on failure.
FILE *write_working_copy();

// Removes the owned working copy, then gives up the lock; nothing when there
// is none. Async-signal-safe: registered as a signal clean-up by the claim,
// and run by the exit routine.
void release_working_copy();
