// Diagnostics: positioned and unpositioned errors, and the exit routine.
#include "frontend/diag.h"

#include <cctype>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "frontend/globals.h"
#include "frontend/node.h"
#include "frontend/scanner.h"
#include "frontend/signal_cleanup.h"

int64_t line_num = 0;
int col = 0;
std::string line_buf;
std::string firstline;

namespace {

// The highest error number the C library has a text for.
constexpr int kHighestErrno = 133;

// Memory kept for the report of a failed allocation: the error report
// file's buffer and the formatting of the message.
constexpr size_t kReportReserveBytes = 64 * 1024;
void *report_reserve = nullptr;

// Writes the same formatted text to standard error and the error report file.
void both_v(const char *format, va_list args) {
  va_list copy;
  va_copy(copy, args);
  vfprintf(stderr, format, args);
  if (oferr) vfprintf(oferr, format, copy);
  va_end(copy);
}

void both(const char *text) {
  fputs(text, stderr);
  if (oferr) fputs(text, oferr);
}

void flush_reports() {
  fflush(stderr);
  if (oferr) fflush(oferr);
}

// The caret line: blanks (tabs kept) under the echoed text, then '^'.
std::string caret_line(int column) {
  std::string caret;
  for (int i = 0; i < column; i++) {
    unsigned char c = i < static_cast<int>(line_buf.size()) ? line_buf[i] : ' ';
    caret += isspace(c) ? static_cast<char>(c) : ' ';
  }
  caret += '^';
  return caret;
}

void echo_line(int64_t line, int column) {
  fputs("\n", stdout);
  fflush(stdout);
  if (line == 0) {
    both(firstline.c_str());
  } else {
    both(line_buf.c_str());
    both("\n");
  }
  both(caret_line(column).c_str());
  both("\n");
}

void err_v(const char *format, va_list args) {
  int e = errno;
  fputs("\n", stdout);
  fflush(stdout);
  if (oferr) fputs("line# 0, col# 0 Error: ", oferr);
  fputs("line# 0, col# 0 \n\nError: ", stderr);
  both_v(format, args);
  char suffix[160];
  if (e < 0 || e > kHighestErrno)
    snprintf(suffix, sizeof suffix, " (err=%d)\n", e);
  else if (e != 0)
    snprintf(suffix, sizeof suffix, " (err=%d: %s)\n", e, strerror(e));
  else
    snprintf(suffix, sizeof suffix, "\n");
  both(suffix);
  flush_reports();
}

// The positioned error report; the caller ends the run.
void nerr_v(node *n, const char *format, va_list args) {
  fflush(stdout);
  int64_t line = n ? n->line : line_num;
  int column = n ? n->col : col;
  if (line == line_num) echo_line(line, column);
  if (oferr) fprintf(oferr, "line# %ld, col# %d ", static_cast<long>(line + shift_line_numbers), column);
  fprintf(stderr, "line# %ld, col# %d\n\n", static_cast<long>(line + shift_line_numbers), column);
  both("Error: ");
  both_v(format, args);
  both("\n");
  flush_reports();
}

}  // namespace

void err(const char *format, ...) {
  va_list args;
  va_start(args, format);
  err_v(format, args);
  va_end(args);
}

void keep_report_reserve() {
  if (!report_reserve) report_reserve = malloc(kReportReserveBytes);
}

void out_of_memory(const char *purpose) {
  free(report_reserve);
  report_reserve = nullptr;
  errno = ENOMEM;
  err("Can't malloc any more memory (%s)!\n", purpose);
  die(1);
}

void fatal(const char *format, ...) {
  errno = 0;
  va_list args;
  va_start(args, format);
  err_v(format, args);
  va_end(args);
  die(1);
}

void nerr(node *n, const char *format, ...) {
  va_list args;
  va_start(args, format);
  // A report that runs out of memory ends with that message instead.
  allocating("error report", [&] { nerr_v(n, format, args); });
  va_end(args);
  die(1);
}

void yyerror(const char *message) { nerr(nullptr, "%s", message); }

void die(int status) {
  if (scan_in) fclose(scan_in);
  scan_in = nullptr;
  for (FILE **f : {&oferr, &ofp, &obj, &eee, &lst, &bin}) {
    if (*f) fclose(*f);
    *f = nullptr;
  }
  // Last, once every file of the run is written: the working copy's release
  // lets another run on the source begin.
  run_signal_cleanups();
  fflush(stdout);
  throw RunEnded{status};
}

const char *tok_name(int code) {
  static char buf[16];
  if (code == 0) return "";
  snprintf(buf, sizeof buf, "$%02X", code);
  return buf;
}

const char *prtable_char(int ch) {
  static char buf[16];
  ch &= 0xFF;
  if (ch > 127)
    snprintf(buf, sizeof buf, "(0x%02X)", ch);
  else if (ch < 32 || ch == 127)
    snprintf(buf, sizeof buf, "'^%c' (0x%02X)", ch + 64, ch);
  else
    snprintf(buf, sizeof buf, "'%c' (0x%02X)", ch, ch);
  return buf;
}
