// Helpers of the link tests: the texts of a failed run, downloads and
// firmware checks against a new scripted chip, the link pointed at a scripted
// chip in this process, a binary file in a temporary folder, and the tests
// of a written byte that the port holds up.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "emitter/emitter.h"
#include "frontend/globals.h"
#include "link/link.h"
#include "link/serial.h"
#include "tests/tools/link_fakes.h"
#include "tests/tools/read_file.h"

namespace link_test {

// The error stream of a run that ends with the message.
inline std::string error_text(const std::string &message) { return "line# 0, col# 0 \n\nError: " + message + "\n"; }

// The progress dots of so many blocks.
inline std::string dots(int n) { return std::string(static_cast<size_t>(n), '.'); }

// The run ended on a port that failed to take or send a byte: the system's
// error number in the report and no success line.
inline void expect_failed_write(const ChildRun &r) {
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, error_text("Can't write to port /dev/fake.\n (err=5: Input/output error)"));
  EXPECT_EQ(r.out.find("PASS"), std::string::npos);
}

// Runs `body` in a child against a new scripted chip that answers with the
// firmware byte, the chip set up further by `tune`.
inline ChildRun run_against(int firmware, const std::function<void(FakeChip &)> &tune,
                            const std::function<void()> &body) {
  FakeClock clock;
  FakeChip chip{clock};
  chip.firmware = firmware;
  if (tune) tune(chip);
  return run_in_child(chip, clock, body);
}

// A download of the image as it stands.
inline ChildRun download_to(int firmware, const std::function<void(FakeChip &)> &tune = {}) {
  return run_against(firmware, tune, [] { program_KORVEL(); });
}

// A firmware check (-f, or the query of slot 1).
inline ChildRun firmware_check_of(int firmware, const std::function<void(FakeChip &)> &tune = {}) {
  return run_against(firmware, tune, [] { KORVEL_firmware(); });
}

// The drain and the close of the port marked in the output where they happen.
inline void mark_drain_and_close(FakeChip &chip) {
  chip.on_event = [](const std::string &e) {
    if (e == "drain" || e == "close") printf("<%s>", e.c_str());
  };
}

// The link in this process talks to the chip and the clock; the clock's
// Enter is pressed once the chip has sent all it has.
inline void use_fake_port(FakeChip &chip, FakeClock &clock) {
  serial_port = &chip;
  link_clock = &clock;
  clock.enter = [&chip] { return chip.idle(); };
}

// A test whose link talks to a scripted chip in this process; the real port
// and clock are put back after it.
class FakePortTest : public testing::Test {
 protected:
  void SetUp() override { use_fake_port(chip_, clock_); }
  void TearDown() override {
    serial_port = &posix_serial_port();
    link_clock = &posix_clock();
  }

  FakeClock clock_;
  FakeChip chip_{clock_};
};

// A test that runs the link in a child against the fixture's scripted chip
// on the port /dev/fake, the header bytes of the installed build in place;
// `natural_` keeps the program image as it stood before the page ordering.
class DownloadTest : public testing::Test {
 protected:
  void SetUp() override {
    device = "/dev/fake";
    membin_header_constants();
  }

  ChildRun download() { return run_in_child(chip_, clock_, [] { program_KORVEL(); }); }
  ChildRun firmware() { return run_in_child(chip_, clock_, [] { KORVEL_firmware(); }); }

  FakeClock clock_;
  FakeChip chip_{clock_};
  uint8_t natural_[4096];
};

// A test that writes the binary file in a temporary folder of its own.
class BinaryFileTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("korvel-bin-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir_);
    path_ = dir_ / "prog.kvb";
    bin = fopen(path_.c_str(), "wb");
    membin_header_constants();
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string file_text() const { return read_file(path_); }

  std::filesystem::path dir_, path_;
};

// A written byte that the port cannot take yet: its number, in a download or
// in a firmware query.
struct BlockedWrite {
  const char *name;
  long at;     // number of the written byte that is held up
  bool query;  // a firmware query instead of a download
};

inline std::string blocked_write_name(const testing::TestParamInfo<BlockedWrite> &info) {
  return info.param.name;
}

// The download fixture with the held-up byte of the parameter: `run` makes
// the run that writes it, `all_bytes` what that run writes in full.
template <typename Download>
class BlockedWriteTest : public Download, public testing::WithParamInterface<BlockedWrite> {
 protected:
  virtual ChildRun run() = 0;
  virtual std::vector<uint8_t> all_bytes() = 0;

  // A byte taken after 40 refusals is sent once and the run passes.
  void expect_taken_late_and_sent_once() {
    this->chip_.would_block_times = 40;
    ChildRun r = run();
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_NE(r.out.find("\nPASS - "), std::string::npos) << r.out;
    EXPECT_EQ(r.received, all_bytes());
  }

  // A byte never taken ends the run with a report that carries no stale
  // error number, after the bytes before it.
  ChildRun expect_never_taken_to_end_the_run() {
    this->chip_.would_block_times = -1;
    ChildRun r = run();
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, error_text("Can't write to port /dev/fake.\n"));
    EXPECT_EQ(r.out.find("PASS"), std::string::npos);
    std::vector<uint8_t> before = all_bytes();
    before.resize(static_cast<size_t>(GetParam().at));
    EXPECT_EQ(r.received, before);
    return r;
  }
};

}  // namespace link_test
