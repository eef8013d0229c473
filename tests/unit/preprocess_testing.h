// Helpers of the preprocessor tests: a source text written to a temporary
// file, and the working copy that the preprocessor makes of it.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "frontend/preprocess.h"

namespace preprocess_test {

// A temporary path of this process, new at each call, ending in `what`.
inline std::string temp_path(const char *what) {
  static int counter = 0;
  return testing::TempDir() + "pre_" + std::to_string(getpid()) + "_" + std::to_string(counter++) + what;
}

// The file's text, or "<missing>" when it cannot be opened.
inline std::string read_file(const std::string &path) {
  FILE *f = fopen(path.c_str(), "rb");
  std::string text;
  if (!f) return "<missing>";
  for (int c; (c = getc(f)) != EOF;) text.push_back(static_cast<char>(c));
  fclose(f);
  return text;
}

// A new temporary source file holding the text; returns its path.
inline std::string write_source(const std::string &text) {
  std::string path = temp_path(".bas");
  FILE *f = fopen(path.c_str(), "wb");
  fwrite(text.data(), 1, text.size(), f);
  fclose(f);
  return path;
}

// Runs the preprocessor on the source text; returns the working copy.
inline std::string run(const std::string &source) {
  std::string in = write_source(source), out = temp_path(".ba~");
  FILE *src = fopen(in.c_str(), "r");
  FILE *wc = fopen(out.c_str(), "w");
  preprocess(src, wc);
  std::string text = read_file(out);
  remove(in.c_str());
  remove(out.c_str());
  return text;
}

}  // namespace preprocess_test
