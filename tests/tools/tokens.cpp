// kv_tokens [--extended] FILE: prints the tokens the scanner makes of FILE
// with a generation's words, read as it stands (no preprocessing), with its
// master chip's predefined symbols loaded: the multitasking generation's
// (Q54), or with --extended the extended generation's (Q74). One line per
// token, in order:
//   CODE                 the token code in decimal (e.g. "64" for high)
//   1 VALUE              a number constant (T_CONST) and its value in decimal
//   3 LEN TEXT           a string constant (T_STRING): its length and its
//                        bytes, those outside 0x20-0x7E written as \xHH
//   0                    the end of the input (always the last line)
// Scanner errors are reported as in a compilation and end the tool with the
// compiler's status. Like the working copy, the file should end with a line
// break: a word directly at the end of the input is not recognised.
#include <cstdio>
#include <string>

#include "chips/multitasking/q54.h"
#include "chips/extended/q74.h"
#include "frontend/diag.h"
#include "frontend/node.h"
#include "frontend/scanner.h"

namespace {

void print_token(int code) {
  if (code == leaf::T_CONST && scan_value) {
    printf("%d %lld\n", code, static_cast<long long>(scan_value->value));
  } else if (code == leaf::T_STRING && scan_value) {
    printf("%d %lld ", code, static_cast<long long>(scan_value->len));
    for (int64_t i = 0; i < scan_value->len; i++) {
      unsigned char c = static_cast<unsigned char>(scan_value->text[i]);
      if (c >= 0x20 && c <= 0x7E)
        putchar(c);
      else
        printf("\\x%02X", c);
    }
    putchar('\n');
  } else {
    printf("%d\n", code);
  }
}

// Every token of the input, up to its end; a scanner error ends the run.
void print_tokens() {
  init_symbols();
  int code;
  do {
    code = scan_next();
    print_token(code);
    fflush(stdout);
  } while (code != 0);
}

}  // namespace

int main(int argc, char **argv) {
  bool extended = argc == 3 && std::string(argv[1]) == "--extended";
  if (argc != 2 && !extended) {
    fprintf(stderr, "usage: kv_tokens [--extended] FILE\n");
    return 2;
  }
  const char *path = argv[argc - 1];
  if (extended)
    install(q74);
  else
    install(q54);
  scan_in = fopen(path, "r");
  if (!scan_in) {
    perror(path);
    return 2;
  }
  return status_of_run(print_tokens);
}
