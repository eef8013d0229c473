#!/bin/sh
# Writes the BASIC sources of the end-to-end cases into a seed directory
# (one file per source section), and the fuzz dictionary beside it.
# Usage: seeds.sh SEED_DIR DICT_FILE
set -e
. "$(dirname "$0")/common.sh"
seeds=$1
dict=$2
mkdir -p "$seeds"
# A source section runs from its "=== name.bas" line to the next section line.
find "$root/tests/e2e/cases" -name '*.case' | sort | xargs awk -v dir="$seeds" '
  FNR == 1 { out = "" }
  /^=== / {
    if (out != "") close(out)
    out = ""
    if ($2 ~ /\.bas$/) out = sprintf("%s/seed%04d.bas", dir, ++n)
    next
  }
  out != "" { print > out }
'
# The dictionary: every keyword of the multitasking generation's table,
# the preprocessor's directives, some variables, pins, operators and number
# forms.
{
  sed -n '/^inline constexpr ScanWord mt_words/,/^};/p' "$root/multitasking/keywords.h" |
    grep -o '{"[#a-z0-9_]*"' | tr -d '{"'
  grep -o '"#[a-z_]*' "$root/frontend/preprocess.cpp" | tr -d '"'
  printf '%s\n' 'B.0' 'C.1' 'b0' 'w1' 'bit3' 'pinC.2' '"' ':' '=' '<>' '<=' '>=' '%01' '$ff' '0x1f' "'"
} | grep -v '^$' | sort -u | awk '{ gsub(/\\/, "\\\\"); gsub(/"/, "\\\""); printf "kw%d=\"%s\"\n", NR, $0 }' > "$dict"
