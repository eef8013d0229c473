#!/bin/sh
# Runs the tests of a build directory with ctest and prints them briefly: the
# progress on one line, every failure with its whole output, every skipped
# test with its reason, the names of the failed tests, and a count. The full record of every test stays in
# BUILD_DIR/Testing/Temporary/LastTest.log.
# Usage: ctest-brief.sh BUILD_DIR [JOBS]
# Writes the count (for example "749 of 750 tests passed, 1 skipped") to
# BUILD_DIR/Testing/brief.txt and exits 1 when a test failed or was skipped
# without saying why.
dir=$1
jobs=${2:-$(nproc 2>/dev/null || echo 2)}
log="$dir/Testing/Temporary/LastTest.log"
brief="$dir/Testing/brief.txt"
results="$dir/Testing/brief-results.txt"
mkdir -p "$dir/Testing"
rm -f "$brief" "$log"
: >"$results"

# A test that hangs fails after two minutes instead of holding up the run.
ctest --test-dir "$dir" -j "$jobs" --timeout 120 --output-on-failure 2>&1 | awk -v results="$results" '
  function endline() { if (midline) { printf "\n"; midline = 0 } }
  /^Internal ctest changing into directory|^Test project / { next }
  /^ *Start +[0-9]+: / { next }
  /^[0-9]+% tests passed/ { summary = 1 }
  summary { next }
  /^ *[0-9]+\/[0-9]+ Test +#[0-9]+: / {
    line = $0
    sub(/^ *[0-9]+\//, "", line)
    total = line + 0
    sub(/^[0-9]+ Test +#[0-9]+: /, "", line)
    name = line
    sub(/ \.+.*$/, "", name)
    sub(/ *(   Passed|\*\*\*|Subprocess ).*$/, "", name)
    status = substr(line, length(name) + 1)
    gsub(/\*+/, " ", status)
    sub(/^[ .]*/, "", status)
    gsub(/  +/, " ", status)
    done++
    blanks = 0
    while (total > 0 && done * 10 >= (tick + 1) * total) {
      tick++
      if (!midline) { printf "Running %d tests:", total; midline = 1 }
      printf " %d%%", tick * 10
    }
    if (status ~ /^Passed /) print "passed " name > results
    else if (status ~ /^Skipped /) print "skipped " name > results
    else if (status ~ /^Not Run \(Disabled\)/) print "disabled " name > results
    else {
      print "failed " name > results
      endline()
      print "FAILED " name " (" status ")"
    }
    fflush()
    next
  }
  # Anything else before the summary is the output of a failing test (blank
  # lines only where more output follows).
  /^$/ { blanks++; next }
  {
    endline()
    for (; blanks > 0; blanks--) print ""
    print "    " $0
  }
  END { endline(); print "total " total > results }
'

# The reason of each skipped test, from its output in the record: the text
# after GoogleTest'\''s "Skipped" line, or else the last line the test wrote.
awk -v brief="$brief" '
  FILENAME == ARGV[1] && $1 == "total" { total = $2; next }
  FILENAME == ARGV[1] {
    n = substr($0, index($0, " ") + 1)
    if ($1 == "skipped" || $1 == "disabled") kind[n] = $1
    else if ($1 == "failed") failures[++failed] = n
    else passed++
    count++
    next
  }
  /^[0-9]+\/[0-9]+ Test: / { name = $0; sub(/^[0-9]+\/[0-9]+ Test: /, "", name); next }
  /^<end of output>$/ { inout = 0; next }
  inout == 1 { inout = 2; next }
  inout {
    if (afterskip && /^\[  SKIPPED \]/) afterskip = 0
    else if (afterskip) reason[name] = reason[name] (reason[name] == "" ? "" : " ") $0
    else if (/: Skipped$/) { afterskip = 1; reason[name] = "" }
    else if ($0 != "" && !(name in gtest)) last[name] = $0
    if (/^\[ RUN      \]/) gtest[name] = 1
    next
  }
  /^Output:$/ { inout = 1; afterskip = 0; next }
  END {
    skipped = 0
    if (!count) { print "No test ran."; print "no test ran" > brief; exit 1 }
    for (n in kind) {
      skipped++
      why = reason[n]
      if (why == "" && kind[n] == "disabled") why = "disabled in the source"
      if (why == "" && !(n in gtest)) why = last[n]
      if (why == "") { why = "NO REASON GIVEN (a skip must say why)"; unexplained++ }
      print "Skipped " n ": " why
    }
    for (i = 1; i <= failed; i++) print "Failed " failures[i]
    line = (passed == count ? "" : passed " of ") count " tests passed"
    if (failed) line = line ", " failed " failed"
    if (skipped) line = line ", " skipped " skipped"
    if (unexplained) line = line " (" unexplained " without a reason)"
    if (count < total) { line = line "; only " count " of " total " ran"; failed++ }
    print line "."
    print line > brief
    exit failed || unexplained ? 1 : 0
  }
' "$results" "$log" 2>/dev/null
