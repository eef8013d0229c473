// The wrap-up's side files: a write that fails (a full disk) ends the run
// with the system error instead of passing for success; the line number
// lookup file lists each line record in address order.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <string>

#include <unistd.h>

#include "emitter/emitter.h"
#include "emitter/profile.h"
#include "emitter/wrapup_steps.h"
#include "emitter_testing.h"
#include "frontend/globals.h"
#include "tests/tools/read_file.h"
#include "tests/unit/run_ends.h"

namespace {

class WrapUpFullDisk : public EmitterTest, public testing::WithParamInterface<FullDisk> {};

TEST_P(WrapUpFullDisk, WriteFailureEndsTheRun) {
  open_side_files(GetParam());
  next = 22;
  emit_line(0);
  EXPECT_RUN_ENDS(wrap_up(), 1, full_disk_report(GetParam()));
}

// The simulation file's records are buffered: its failure shows at the close.
INSTANTIATE_TEST_SUITE_P(SideFiles, WrapUpFullDisk, testing::ValuesIn(kFullDisks), full_disk_name);

// A line record: the bit address and the source line (counted from 0).
struct Record {
  int address;
  int64_t line;
};

// The lookup file of these records, made in this order, by a profile that
// lists the bit addresses below `listed`.
std::string lookup_file(std::initializer_list<Record> records, int listed) {
  EmitterProfile profile = *emit_chip;
  profile.listed_bits = listed;
  const EmitterProfile *saved = emit_chip;
  emit_chip = &profile;
  for (const Record &r : records) {
    next = r.address;
    emit_line(r.line);
  }
  std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("kv_lookup_test_" + std::to_string(getpid()) + ".lst");
  lst = fopen(path.c_str(), "w");
  use_lst_file = 1;
  wrapup::write_files();
  use_lst_file = 0;
  emit_chip = saved;
  std::string text = read_file(path);
  std::filesystem::remove(path);
  return text;
}

class LookupFile : public EmitterTest {};

// Records out of address order, one at the table's last address, a line
// number of six digits; a record overwritten, one cleared (line 0 with -i);
// and the legacy generation's shorter listing.
TEST_F(LookupFile, EveryRecordInAddressOrder) {
  shift_line_numbers = 1;
  EXPECT_EQ(lookup_file({{40, 0}, {22, 1}, {30, 123455}, {LINE_ENTRIES - 1, 3}, {0, 7}}, LINE_ENTRIES),
            "00000 00008\n00022 00002\n00030 123456\n00040 00001\n32767 00004\n");
  reset_emitter();
  shift_line_numbers = 0;
  EXPECT_EQ(lookup_file({{22, 0}, {100, 1}, {100, 2}}, LINE_ENTRIES), "00100 00002\n");
  reset_emitter();
  EXPECT_EQ(lookup_file({{22, 0}, {16383, 1}, {16384, 2}}, 16384), "00022 00001\n16383 00002\n");
}

}  // namespace
