// The directive preprocessor: copies the source into the working copy line by
// line, carrying out the '#' directives. Closes both files.
#pragma once
#include <array>
#include <cstdio>
#include <string>
#include <string_view>

extern std::string comstring;  // port named by #com

void preprocess(FILE *source, FILE *working_copy);

// The directive table of a generation. A directive's handler reads the rest
// of the line after the directive word and may replace the working-copy line
// (`out`) by a message.
struct Preprocessor;
using DirectiveHandler = void (*)(Preprocessor &, std::string_view rest, std::string &out);

enum DirectiveWhen { kActiveOnly, kAnyState };

struct Directive {
  std::string_view word;
  bool need_end;        // word must be followed by a blank, tab or the line end
  bool add_rem;         // the line becomes a comment before the handler runs
  DirectiveWhen when;   // kActiveOnly: the handler runs only in states 0 and 1
  DirectiveHandler handler;
};

constexpr int kMultitaskDirectiveCount = 18;
extern const std::array<Directive, kMultitaskDirectiveCount> multitask_directives;
constexpr int kExtendedDirectiveCount = 17;
extern const std::array<Directive, kExtendedDirectiveCount> extended_directives;

constexpr int kLegacyDirectiveCount = 17;
extern const Directive legacy_directives[kLegacyDirectiveCount];
