// The working copy's claim, write and release, and its part in the signal
// clean-up.
#include "frontend/working_copy.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "frontend/signal_cleanup.h"

namespace {

// Another run may remove the file between this run's open and its lock;
// the claim then opens the name again, a few times at most.
constexpr int kClaimAttempts = 8;
constexpr mode_t kNewFileMode = 0666;  // less the umask, as for every file the run writes

enum State : sig_atomic_t { kNone, kClaiming, kOwned };

// Kept where the signal handler can reach them without allocating.
char claimed_path[PATH_MAX];
volatile sig_atomic_t state = kNone;
volatile sig_atomic_t claim_fd = -1;

bool is_regular(int fd) {
  struct stat st;
  return fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
}

// The descriptor still reaches the file that has the name.
bool names_it(int fd, const char *path) {
  struct stat held, named;
  return fstat(fd, &held) == 0 && stat(path, &named) == 0 && held.st_dev == named.st_dev &&
         held.st_ino == named.st_ino;
}

// Locks without waiting: false when another run holds the lock. A file
// system that has no locks lets the run go on as it would without them.
bool lock_now(int fd) {
  if (flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
  return errno == ENOLCK || errno == EOPNOTSUPP || errno == EINVAL;
}

// A signal during the claim: the file at the name is removed only when this
// run can lock it, so that it is no other run's (it is the one this run's
// open created, or one a killed run left). Before this run's descriptor is
// known, a descriptor of its own looks; opening it does not wait on a FIFO.
void abandon_claim() {
  int fd = claim_fd;
  bool own = fd >= 0;
  if (!own) fd = open(claimed_path, O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return;
  if (is_regular(fd) && lock_now(fd) && names_it(fd, claimed_path)) unlink(claimed_path);
  if (!own) close(fd);
}

void forget_descriptor() {
  int fd = claim_fd;
  claim_fd = -1;
  if (fd >= 0) close(fd);
}

// Ends a claim that did not give this run the file.
WorkingCopyClaim give_up(WorkingCopyClaim why) {
  SignalsHeld held;
  forget_descriptor();
  state = kNone;
  return why;
}

}  // namespace

WorkingCopyClaim claim_working_copy(const char *path) {
  if (strlen(path) >= sizeof claimed_path) return WorkingCopyClaim::kUnopened;
  {
    SignalsHeld held;
    strcpy(claimed_path, path);
    state = kClaiming;
  }
  add_signal_cleanup(release_working_copy);
  for (int attempt = 0; attempt < kClaimAttempts; attempt++) {
    int fd = open(path, O_WRONLY | O_CREAT | O_NOCTTY | O_CLOEXEC, kNewFileMode);
    if (fd < 0) return give_up(WorkingCopyClaim::kUnopened);
    claim_fd = fd;
    // Anything but a plain file (a FIFO, a device) would not give back what was written.
    if (!is_regular(fd)) return give_up(WorkingCopyClaim::kUnopened);
    if (!lock_now(fd)) return give_up(WorkingCopyClaim::kInUse);
    if (names_it(fd, path)) {
      state = kOwned;
      return WorkingCopyClaim::kOwned;
    }
    SignalsHeld held;
    forget_descriptor();
  }
  return give_up(WorkingCopyClaim::kInUse);
}

FILE *write_working_copy() {
  if (state != kOwned || ftruncate(claim_fd, 0) != 0) return nullptr;
  // The stream writes through a copy of the descriptor: closing it keeps the lock.
  int fd = fcntl(claim_fd, F_DUPFD_CLOEXEC, 0);
  if (fd < 0) return nullptr;
  FILE *f = fdopen(fd, "w");
  if (!f) close(fd);
  return f;
}

// The file goes while the lock is still held, so no other run can have
// claimed it under this name.
void release_working_copy() {
  SignalsHeld held;
  if (state == kOwned)
    unlink(claimed_path);
  else if (state == kClaiming)
    abandon_claim();
  forget_descriptor();
  state = kNone;
}
