// Hostile sources: binary and control bytes, NUL bytes, foreign line ends,
// huge lines and files, deep nesting, long names, numbers of hundreds of
// digits, unterminated strings and blocks, empty and unfinished files. Each
// must end with its own exit status and messages, never with a signal, a
// sanitizer report or a hang. Big inputs are made in memory for each run.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/program/program_run.h"
#include "tests/tools/read_file.h"

namespace fs = std::filesystem;
using program_test::compiled;
using program_test::failed;
using program_test::repeat;
using program_test::run_fault;
using program_test::run_in;

namespace {

constexpr size_t kMegabyte = 1 << 20;

std::string bytes(std::initializer_list<int> values) {
  std::string out;
  for (int v : values) out += static_cast<char>(v);
  return out;
}

// The tail of a positioned error's report on standard error.
std::string where(long line, int column, const std::string &message) {
  return "line# " + std::to_string(line) + ", col# " + std::to_string(column) +
         "\n\nError: " + message + "\n";
}

// A positioned error on the first line: the echo is the working copy's first
// line as a C string (up to a NUL byte), the caret line blanks and '^'.
std::string on_first_line(const std::string &line, int column, const std::string &message) {
  return std::string(line.c_str()) + std::string(column, ' ') + "^\n" + where(1, column, message);
}

// A positioned error on a later line (counted from 1): its text echoed up
// to a NUL byte, and the caret under the column with the line's white space
// kept.
std::string on_line(long line, const std::string &text, int column, const std::string &message) {
  std::string caret;
  for (int i = 0; i < column; i++) {
    unsigned char c = i < static_cast<int>(text.size()) ? text[i] : ' ';
    caret += isspace(c) ? static_cast<char>(c) : ' ';
  }
  return std::string(text.c_str()) + "\n" + caret + "^\n" + where(line, column, message);
}

std::string illegal(const std::string &shown) { return "Illegal character: (" + shown + ")\n"; }

struct HostileCase {
  std::string name;
  std::function<std::string()> source;  // the bytes of prog.bas
  int status;
  std::function<std::string()> out;  // standard output, exactly
  std::function<std::string()> err;  // standard error, exactly
  std::vector<std::string> switches = {"-s"};
  // Further checks on the run's directory (output files).
  std::function<void(const fs::path &)> also = nullptr;
};

[[maybe_unused]] void PrintTo(const HostileCase &c, std::ostream *os) { *os << c.name; }

using Text = std::function<std::string()>;

Text text(std::string s) {
  return [s] { return s; };
}

// A run that compiles and uses `used` bytes.
HostileCase passes(std::string name, Text source, int used) {
  return {std::move(name), std::move(source), 0, text(compiled(used)), text("")};
}

// A run that ends with an error report `err` on the line being read, or
// without a position; both put a line break on standard output first.
HostileCase fails(std::string name, Text source, Text err) {
  return {std::move(name), std::move(source), 1, text(failed()), std::move(err)};
}

// A run that ends with an error at an earlier line (found by the wrap-up,
// or by a later statement): no echo, and no line break on standard output.
HostileCase fails_elsewhere(std::string name, Text source, std::string err) {
  return {std::move(name), std::move(source), 1, text(program_test::banner()), text(err)};
}

// Binary and control bytes, NUL bytes and foreign line ends.
void add_bytes(std::vector<HostileCase> &cases) {
  std::string high_bytes;
  for (int b = 0x80; b <= 0xFF; b++) high_bytes += static_cast<char>(b);
  cases.push_back(fails("bytes_80_to_ff", text("high B.1\n" + high_bytes + "\n"),
                        text(on_line(2, high_bytes, 0, illegal("(0x80)")))));
  struct Byte {
    int value;
    const char *shown;
  };
  for (Byte b : {Byte{0x01, "'^A' (0x01)"}, Byte{0x1B, "'^[' (0x1B)"}, Byte{0x7F, "'^\xBF' (0x7F)"},
                 Byte{0xC3, "(0xC3)"}, Byte{0xFF, "(0xFF)"}}) {
    char name[32];
    snprintf(name, sizeof name, "byte_%02x_after_statement", b.value);
    std::string line = "pause 1" + bytes({b.value});
    cases.push_back(
        fails(name, text("high B.1\n" + line + "\n"), text(on_line(2, line, 7, illegal(b.shown)))));
  }
  // The byte 0x91 starts a comment, which may hold any byte.
  cases.push_back(
      passes("byte_91_comment", text("high B.1 \x91 \xff\x01" + bytes({0}) + "x\n"), 4));

  std::string nul = bytes({0});
  cases.push_back(fails("nul_in_statement", text("high" + nul + " B.1\n"),
                        text(on_first_line("high" + nul + " B.1\n", 4, illegal("'^@' (0x00)")))));
  cases.push_back(fails("nul_starting_second_line", text("high B.1\n" + nul + "\n"),
                        text(on_line(2, nul, 0, illegal("'^@' (0x00)")))));
  HostileCase in_string = passes("nul_in_string", text("sertxd(\"a" + nul + "b\")\n"), 10);
  in_string.switches = {"-s", "-m"};
  in_string.also = [](const fs::path &dir) {
    EXPECT_NE(read_file(dir / "prog.sim").find("\tserout_d\t97\n0\tserout_d\t0\n0\tserout_d\t98\n"),
              std::string::npos);
  };
  cases.push_back(in_string);
  cases.push_back(passes("nul_in_comment", text("; a" + nul + "b\nhigh B.1\n"), 4));
  cases.push_back(passes("nul_in_rem_comment", text("rem a" + nul + "b\n"), 3));
  cases.push_back(
      fails("file_of_one_nul", text(nul), text(on_first_line(nul, 0, illegal("'^@' (0x00)")))));

  cases.push_back(fails("crlf_line_ends", text("high B.1\r\nlow B.1\r\n"),
                        text(on_first_line("high B.1\r\n", 8, illegal("'^M' (0x0D)")))));
  cases.push_back(fails("crlf_on_second_line", text("high B.1\nlow B.1\r\n"),
                        text(on_line(2, "low B.1\r", 7, illegal("'^M' (0x0D)")))));
  cases.push_back(
      passes("crlf_inside_comments", text("; one\r\n' two\r\nhigh B.1 ; three\r\n"), 4));
  cases.push_back(fails("lone_cr_line_ends", text("high B.1\rlow B.1\r"),
                        text(on_first_line("high B.1\rlow B.1\r\n", 8, illegal("'^M' (0x0D)")))));
  cases.push_back(passes("cr_inside_string", text("sertxd(\"a\rb\")\n"), 10));
}

// Lines of a megabyte, files of 100,000 lines.
void add_sizes(std::vector<HostileCase> &cases) {
  cases.push_back(passes(
      "comment_line_1mb", [] { return "; " + std::string(kMegabyte, 'x') + "\nhigh B.1\n"; }, 4));
  auto string_line = [] { return "sertxd(\"" + std::string(kMegabyte, 'x') + "\")\n"; };
  // A string holds at most 255 characters: the next is refused at its column.
  cases.push_back(fails("string_1mb", string_line, [=] {
    return on_first_line(string_line(), 264, "String constant too long!");
  }));
  auto name_line = [] { return std::string(kMegabyte, 'x') + " = 1\n"; };
  cases.push_back(fails("identifier_1mb", name_line, [=] {
    return on_first_line(name_line(), static_cast<int>(kMegabyte),
                         "Symbol too long - " + std::string(kMegabyte, 'x'));
  }));

  // A megabyte of NUL bytes in a comment, a line and a string.
  auto nuls = [] { return std::string(kMegabyte, '\0'); };
  cases.push_back(passes(
      "nul_comment_1mb", [=] { return "high B.1 ; " + nuls() + "\n"; }, 4));
  cases.push_back(fails(
      "nul_line_1mb", [=] { return "high B.1\n" + nuls() + "\n"; },
      [=] { return on_line(2, nuls(), 0, illegal("'^@' (0x00)")); }));
  auto nul_string = [=] { return "sertxd(\"" + nuls() + "\")\n"; };
  cases.push_back(fails("nul_string_1mb", nul_string, [=] {
    return on_first_line(nul_string(), 264, "String constant too long!");
  }));

  // The line count holds over 100,000 lines.
  cases.push_back(fails(
      "comment_lines_100k", [] { return repeat("; c\n", 100000) + "?\n"; },
      text(on_line(100001, "?", 0, illegal("'?' (0x3F)")))));
  cases.push_back(fails(
      "blank_lines_100k", [] { return repeat("\n", 100000) + "?\n"; },
      text(on_line(100001, "?", 0, illegal("'?' (0x3F)")))));
  cases.push_back(passes(
      "blank_lines_100k_then_statement", [] { return repeat("\n", 100000) + "high B.1\n"; }, 4));
  // The program passes stream byte 6400 long before its end.
  cases.push_back(fails(
      "statements_100k", [] { return repeat("high B.1\n", 100000); },
      text("line# 0, col# 0 \n\nError: Memory full - program far too long!\n")));
}

// 10,000 levels of every kind of nesting: each stops at its own limit.
void add_nesting(std::vector<HostileCase> &cases) {
  cases.push_back(fails(
      "if_nested_10000",
      [] { return repeat("if b0 = 1 then\n", 10000) + repeat("endif\n", 10000); },
      text(on_line(21, "if b0 = 1 then", 15, "If nesting limit (20) exceeded"))));
  cases.push_back(fails(
      "select_nested_10000", [] { return repeat("select b0\ncase 1\n", 10000); },
      text(on_line(41, "select b0", 9, "If nesting limit (20) exceeded"))));
  cases.push_back(fails(
      "do_nested_10000", [] { return repeat("do\n", 10000) + repeat("loop\n", 10000); },
      text(on_line(21, "do", 2, "Do loop nesting limit (20) exceeded"))));
  cases.push_back(fails(
      "for_nested_10000",
      [] { return repeat("for b0 = 1 to 2\n", 10000) + repeat("next\n", 10000); },
      text(on_line(17, "for b0 = 1 to 2", 16, "For...next loop nesting limit exceeded."))));
  auto brackets = [] {
    return "lett b0 = " + repeat("(", 10000) + "1" + repeat(")", 10000) + "\n";
  };
  cases.push_back(fails("brackets_nested_10000", brackets, [=] {
    return on_first_line(brackets(), 19, "Mathematical equation too complex - exceeds stack");
  }));
  // A right-recursive list grows the parser stack past its 10,000 entries
  // (three per pin) before the program memory is full.
  // The stack is full at the ',' of the 3332nd further pin (column 16663).
  auto pins = [] { return "high B.1" + repeat(", B.1", 10000) + "\n"; };
  cases.push_back(fails("pin_list_10000", pins,
                        [=] { return on_first_line(pins(), 16664, "memory exhausted"); }));

  // Conditional sections have no depth limit.
  cases.push_back(passes(
      "ifdef_nested_10000",
      [] { return repeat("#ifdef Q54\n", 10000) + "high B.1\n" + repeat("#endif\n", 10000); }, 4));
  cases.push_back(passes(
      "ifndef_nested_10000_skipped",
      [] {
        return repeat("#ifndef Q54\n", 10000) + "skipped ?\n" + repeat("#endif\n", 10000) +
               "high B.1\n";
      },
      4));
  cases.push_back(fails(
      "ifdef_nested_10000_unclosed", [] { return repeat("#ifdef Q54\n", 10000) + "high B.1\n"; },
      text(on_line(10002, "#ifdef/#ifndef without #endif", 1, "syntax error"))));
}

// Names of a thousand characters and more.
void add_names(std::vector<HostileCase> &cases) {
  std::string label(1000, 'l');
  cases.push_back(
      fails("label_1000", text(label + ":\n"),
            text(on_first_line(label + ":\n", 1001, "Symbol too long - " + label + ":"))));
  std::string name(1000, 's');
  cases.push_back(
      fails("symbol_1000", text("symbol " + name + " = 1\n"),
            text(on_first_line("symbol " + name + " = 1\n", 1007, "Symbol too long - " + name))));
  cases.push_back(
      fails("pin_name_1000", text("high " + name + "\n"),
            text(on_first_line("high " + name + "\n", 1005, "Symbol too long - " + name))));
  cases.push_back(
      fails("goto_label_1000", text("goto " + label + "\n"),
            text(on_first_line("goto " + label + "\n", 1005, "Symbol too long - " + label))));
  std::string defined(100000, 'd');
  std::string other = defined.substr(1) + "e";
  cases.push_back(
      passes("define_100000",
             text("#define " + defined + "\n#ifdef " + defined + "\nhigh B.1\n#endif\n"), 4));
  cases.push_back(passes("ifdef_other_100000",
                         text("#define " + defined + "\n#ifdef " + other + "\nhigh B.1\n#endif\n"),
                         3));
  cases.push_back(passes("com_port_100000", text("#com " + std::string(100000, 'p') + "\n"), 3));
  cases.push_back(
      fails("slot_100000_digits", text("#slot " + std::string(100000, '1') + "\n"),
            text(on_first_line("#slot - Q54 only has slots 0 and 1 !\n", 1, "syntax error"))));
}

// Numbers of hundreds of digits saturate and are refused where they are used.
void add_numbers(std::vector<HostileCase> &cases) {
  const std::string too_big = "Values greater than 65535 are not supported!";
  std::string nines(500, '9');
  struct Number {
    const char *name;
    std::string line;
    int column;
    std::string message;
  };
  const Number refused[] = {
      {"decimal_500_digits", "b0 = " + nines, 5, too_big},
      {"binary_500_digits", "b0 = %" + std::string(500, '1'), 5, too_big},
      {"hex_500_digits", "b0 = $" + std::string(500, 'f'), 5, too_big},
      {"hex_0x_500_digits", "b0 = 0x" + std::string(500, 'F'), 5, too_big},
      {"pause_500_digits", "pause " + nines, 6, too_big},
      {"pin_500_digits", "high " + nines, 5,
       "This command requires the pin number in format PORT.PIN!"},
      {"data_address_500_digits", "data " + nines + ",(1)", 507,
       "Valid eeprom start address is 0-255"},
  };
  for (const Number &n : refused)
    cases.push_back(fails(n.name, text(n.line + "\n"),
                          text(on_first_line(n.line + "\n", n.column, n.message))));
  cases.push_back(
      passes("decimal_500_leading_zeros", text("b0 = " + std::string(500, '0') + "65535\n"), 7));
  cases.push_back(
      passes("hex_500_leading_zeros", text("w1 = $" + std::string(500, '0') + "ffff\n"), 7));
  // A symbol takes any value; its use is refused.
  cases.push_back(fails("symbol_500_digits_used", text("symbol big = " + nines + "\npause big\n"),
                        text(on_line(2, "pause big", 6, too_big))));
  // The end value of a for loop is written by its next, a line later.
  cases.push_back(fails_elsewhere("for_end_500_digits", text("for b0 = 1 to " + nines + "\nnext\n"),
                                  where(1, 14, too_big)));
  // A data byte keeps the low 8 bits of its value.
  HostileCase data = passes("data_500_digits", text("data (" + nines + ")\n"), 3);
  data.switches = {"-s", "-o"};
  data.also = [](const fs::path &dir) {
    std::string eee = read_file(dir / "prog.eee");
    ASSERT_EQ(eee.size(), 512u);
    EXPECT_EQ(static_cast<unsigned char>(eee[0]), 0xFF);
  };
  cases.push_back(data);
}

// Strings, blocks and sections left open; empty and unfinished files.
void add_unfinished(std::vector<HostileCase> &cases) {
  const std::string no_mark =
      "Missing speech mark at end of line or incorrect use of \\ character.";
  cases.push_back(fails("string_unterminated", text("sertxd(\"abc)\n"),
                        text(on_first_line("sertxd(\"abc)\n", 12, no_mark))));
  cases.push_back(fails("string_unterminated_at_end_of_file", text("sertxd(\"abc"),
                        text(on_first_line("sertxd(\"abc\n", 11, no_mark))));
  cases.push_back(fails("string_ending_in_backslash", text("sertxd(\"abc\\"),
                        text(on_first_line("sertxd(\"abc\\\n", 12,
                                           "Unexpected end-of-file in backslash processing!"))));

  cases.push_back(fails_elsewhere("if_unclosed", text("if b0 = 1 then\nhigh B.1\n"),
                                  where(1, 10, "If without Endif")));
  cases.push_back(fails_elsewhere(
      "if_unclosed_innermost", text("if b0 = 1 then\n  if b1 = 2 then\nendif\n  if b2 = 3 then\n"),
      where(4, 12, "If without Endif")));
  cases.push_back(fails_elsewhere("select_unclosed", text("select b0\ncase 1\nhigh B.1\n"),
                                  where(1, 7, "Select without EndSelect")));
  cases.push_back(
      fails_elsewhere("do_unclosed", text("do\nhigh B.1\n"), where(1, 0, "Do without Loop")));
  // The outermost open for loop is named, at its step (the '=' without one).
  cases.push_back(fails_elsewhere("for_unclosed_outermost",
                                  text("for b0 = 1 to 2\n  for b1 = 1 to 3 step 2\n"),
                                  where(1, 7, "For without Next")));
  cases.push_back(fails("ifdef_unclosed", text("#ifdef Q54\nhigh B.1\n"),
                        text(on_line(3, "#ifdef/#ifndef without #endif", 1, "syntax error"))));
  cases.push_back(fails("rem_unclosed", text("#rem\nhigh B.1\n"),
                        text(on_line(3, "#rem without #endrem", 1, "syntax error"))));
  cases.push_back(fails("asm_unclosed", text("#asm\nhigh B.1\n"),
                        text(on_line(3, "#asm without #endasm", 1, "syntax error"))));

  cases.push_back(passes("empty_file", text(""), 3));
  cases.push_back(passes("line_breaks_only", text("\n\n\n"), 3));
  HostileCase no_break = passes("no_final_line_break", text("high B.1"), 4);
  no_break.switches = {"-s", "-o", "-l"};
  no_break.also = [](const fs::path &dir) {
    // The same program and line records as with the line break.
    std::string obj = read_file(dir / "prog.obj"), lst = read_file(dir / "prog.lst");
    std::ofstream(dir / "prog.bas", std::ios::binary) << "high B.1\n";
    RunResult again = run_in(dir, {"-s", "-o", "-l", "prog.bas"});
    ASSERT_EQ(again.status, 0);
    EXPECT_TRUE(read_file(dir / "prog.obj") == obj);
    EXPECT_EQ(read_file(dir / "prog.lst"), lst);
  };
  cases.push_back(no_break);
  cases.push_back(passes("comment_without_final_line_break", text("high B.1\n; end"), 4));
  // A continued last line goes on into the line the working copy ends with.
  cases.push_back(
      fails("continued_last_line", text("high B.1, _"), text(on_line(2, "", 0, "syntax error"))));
}

std::vector<HostileCase> all_cases() {
  std::vector<HostileCase> cases;
  add_bytes(cases);
  add_sizes(cases);
  add_nesting(cases);
  add_names(cases);
  add_numbers(cases);
  add_unfinished(cases);
  return cases;
}

// The first differing byte of two long texts, for a readable failure.
std::string first_difference(const std::string &got, const std::string &want) {
  size_t i = 0;
  while (i < got.size() && i < want.size() && got[i] == want[i]) i++;
  auto around = [i](const std::string &s) { return s.substr(i < 40 ? 0 : i - 40, 120); };
  return "sizes " + std::to_string(got.size()) + " and " + std::to_string(want.size()) +
         ", first difference at byte " + std::to_string(i) + "\ngot:  [" + around(got) +
         "]\nwant: [" + around(want) + "]";
}

class HostileInput : public testing::TestWithParam<HostileCase> {};

TEST_P(HostileInput, EndsWithItsOwnStatusAndMessages) {
  const HostileCase &c = GetParam();
  fs::path dir = make_temp_dir();
  std::ofstream(dir / "prog.bas", std::ios::binary) << c.source();
  std::vector<std::string> args = c.switches;
  args.push_back("prog.bas");
  RunResult r = run_in(dir, args);
  ASSERT_EQ(run_fault(r), "");
  EXPECT_EQ(r.status, c.status);
  std::string out = c.out(), err = c.err();
  EXPECT_TRUE(r.out == out) << first_difference(r.out, out);
  EXPECT_TRUE(r.err == err) << first_difference(r.err, err);
  // The error report file ends with the same message line.
  std::string report = read_file(dir / "prog.err");
  if (c.status == 0) {
    EXPECT_EQ(report, "");
  } else {
    size_t from = err.rfind("Error: ");
    ASSERT_NE(from, std::string::npos);
    std::string tail = err.substr(from);
    EXPECT_TRUE(report.size() >= tail.size() &&
                report.compare(report.size() - tail.size(), tail.size(), tail) == 0)
        << first_difference(report, tail);
  }
  EXPECT_FALSE(fs::exists(dir / "prog.ba~")) << "working copy left behind";
  if (c.also) c.also(dir);
  fs::remove_all(dir);
}

std::string case_name(const testing::TestParamInfo<HostileCase> &info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Sources, HostileInput, testing::ValuesIn(all_cases()), case_name);

}  // namespace
