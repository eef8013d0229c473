// Helpers that every generation's emitter tests share: the images, line
// records and fix-ups cleared, the simulation file of a test captured in a
// temporary file, a value as a text of bits, a flat image read back bit by
// bit, the word clash check over a table of cases, and the wrap-up's side
// files with one of them on a full disk.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "emitter/emitter.h"
#include "emitter/records.h"
#include "frontend/globals.h"
#include "frontend/node.h"
#include "tests/unit/run_ends.h"
#include "tests/unit/scan_helpers.h"

// The program, data and table images and the line records all zeros, no
// data or table byte taken, no label fix-ups, no clash or bracket left over,
// line numbers counted from 1.
inline void reset_images_and_fixups() {
  memset(MEM, 0, sizeof MEM);
  memset(MEM2, 0, sizeof MEM2);
  memset(MEMT, 0, sizeof MEMT);
  memset(LINE, 0, sizeof LINE);
  line_records_end = 0;
  table_used = next_table = next_ee2 = 0;
  memset(data_taken, 0, sizeof data_taken);
  memset(table_taken, 0, sizeof table_taken);
  memory_full_flag = 0;
  lab_fix.clear();
  next_fix = 0;
  lab_fix_int.clear();
  next_fix_int = 0;
  clash_value = 0;
  bracket_original = 0;
  current_line = 0;
  shift_line_numbers = 1;
}

// The value's low `width` bits as a text of '0' and '1', most significant first.
inline std::string bits(uint32_t value, int width) {
  std::string text;
  for (int i = width - 1; i >= 0; i--) text += ((value >> i) & 1) ? '1' : '0';
  return text;
}

// Bit p of a flat byte image (the extended and legacy generations'), most
// significant bit of byte p / 8 first.
inline int image_bit(int p) { return (MEM[p / 8] >> (7 - p % 8)) & 1; }

// Image bits [from, to) as a text of '0' and '1'.
inline std::string image_bits(int from, int to) {
  std::string text;
  for (int p = from; p < to; p++) text += static_cast<char>('0' + image_bit(p));
  return text;
}

// The simulation file of a test: a temporary file behind ofp.
class SimCapture {
 public:
  SimCapture() {
    use_ofp_file = 1;
    ofp = tmpfile();
  }
  ~SimCapture() {
    if (ofp) fclose(ofp);
    ofp = nullptr;
    use_ofp_file = 0;
  }
  SimCapture(const SimCapture &) = delete;
  SimCapture &operator=(const SimCapture &) = delete;
  // Everything written so far.
  std::string text() const {
    fflush(ofp);
    long end = ftell(ofp);
    std::string all(static_cast<size_t>(end), '\0');
    rewind(ofp);
    size_t got = fread(all.data(), 1, all.size(), ofp);
    all.resize(got);
    fseek(ofp, 0, SEEK_END);
    return all;
  }
};

// check_clash of a word operand against the other operand's code: its
// refusal, or the code it leaves for the next operand.
struct WordClash {
  const char *word;
  int other;
  const char *refusal;  // nullptr: passes
  int clash_value;
};

// The check on the word's node ends the run with the refusal as its error
// line, or passes, leaving the code for the next operand and the node not
// consumed (still marked in use).
inline void expect_word_clash(node *word, const WordClash &c) {
  SCOPED_TRACE(std::string(c.word) + " against " + std::to_string(c.other));
  if (c.refusal) {
    EXPECT_RUN_ENDS(check_clash(word, c.other), 1, scan_test::literally(std::string("Error: ") + c.refusal + "\n"));
    return;
  }
  check_clash(word, c.other);
  EXPECT_EQ(clash_value, c.clash_value);
  EXPECT_TRUE(word->flags & F_USED);
}

// Each side file of the wrap-up in turn on a full disk, the others on
// /dev/null, and the report its failed write ends the run with.
struct FullDisk {
  const char *name;
  FILE **full;
  const char *message;
};

inline const FullDisk kFullDisks[] = {
    {"object", &obj, "Can't write to object file !"},
    {"eeprom", &eee, "Can't write to eeprom file !"},
    {"list", &lst, "Can't write to list file !"},
    {"simulation", &ofp, "Can't write to simulation file !"},
};

inline std::string full_disk_name(const testing::TestParamInfo<FullDisk> &info) { return info.param.name; }

// Every side file open, the case's file on the full disk.
inline void open_side_files(const FullDisk &disk) {
  use_obj_file = use_lst_file = use_ofp_file = 1;
  for (FILE **f : {&obj, &eee, &lst, &ofp}) *f = fopen(f == disk.full ? "/dev/full" : "/dev/null", "wb");
}

// The pattern of the report: the message with the system's error number of
// a full disk.
inline std::string full_disk_report(const FullDisk &disk) { return std::string(disk.message) + " \\(err=28: "; }
