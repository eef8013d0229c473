// A generation's scanner as data: its words and operators with their token
// codes, and the few ways its scanner differs from the others. The scanner
// (scanner.l) is written once; it looks words and operators up in the
// active rules.
//
// A generation writes its words as ScanWord rows; make_word_table (or
// patch_words, for a chip that changes words) turns them at compile time
// into a WordTable: the words folded to lower case and held in the table
// itself, sorted by length and text. The table holds no pointers, so the
// program's loader has nothing to relocate per row: it costs nothing at
// start-up. A word is found by a caseless binary search among the words of
// its length.
#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string_view>

// A word (or operator) of the source and the token code it returns.
struct ScanWord {
  const char *text;
  int code;
};

// A chip's change to its generation's words: the word gets `code` (a new
// word, or an existing word with another code), or is removed (kDropWord).
struct WordPatch {
  const char *text;
  int code;
};
constexpr int kDropWord = -1;

// What a lookup returns for a text that is no word of the table (0 is the
// end of the input, which no word returns).
constexpr int kNoWord = 0;

// The longest word a table may hold.
constexpr size_t kWordMax = 20;
// The longest operator.
constexpr size_t kOperatorMax = 2;
// The characters an operator is made of; the scanner's operator rule takes
// one or two of them (its character class OP lists the same characters).
constexpr std::string_view kOperatorChars = "!#%&()*+,-./:<=>?[\\]^{|}~";

// One word of a table: its text folded to lower case, padded with NULs.
struct WordEntry {
  char text[kWordMax];
  uint8_t length;
  int code;
};

namespace scan_words {

constexpr char fold(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

constexpr size_t length(const char *text) {
  size_t n = 0;
  while (text[n]) n++;
  return n;
}

constexpr bool word_char(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// A text the scanner's word rules take whole: a letter or '_', then
// letters, digits and '_'; or '#' and one or more of those.
constexpr bool word_shape(const char *text) {
  size_t n = length(text);
  size_t start = text[0] == '#' ? 1 : 0;
  if (n <= start || n > kWordMax || (start == 0 && text[0] >= '0' && text[0] <= '9')) return false;
  for (size_t i = start; i < n; i++)
    if (!word_char(text[i])) return false;
  return true;
}

// One or two of the operator characters.
constexpr bool operator_shape(const char *text) {
  size_t n = length(text);
  if (n == 0 || n > kOperatorMax) return false;
  for (size_t i = 0; i < n; i++)
    if (kOperatorChars.find(text[i]) == std::string_view::npos) return false;
  return true;
}

// Order of an entry against text[0, len) (any case) of the same length.
constexpr int compare(const WordEntry &entry, const char *text, size_t len) {
  for (size_t i = 0; i < len; i++) {
    char t = fold(text[i]);
    if (entry.text[i] != t) return entry.text[i] < t ? -1 : 1;
  }
  return 0;
}

constexpr bool before(const WordEntry &a, const WordEntry &b) {
  if (a.length != b.length) return a.length < b.length;
  return compare(a, b.text, a.length) < 0;
}

// text[0, len) is the word, in any case.
constexpr bool same_text(const char *word, const char *text, size_t len) {
  for (size_t i = 0; i < len; i++)
    if (word[i] == 0 || fold(word[i]) != fold(text[i])) return false;
  return word[len] == 0;
}

constexpr WordEntry entry(const char *text, int code) {
  WordEntry e{};
  e.length = static_cast<uint8_t>(length(text));
  for (size_t i = 0; i < e.length && i < kWordMax; i++) e.text[i] = fold(text[i]);
  e.code = code;
  return e;
}

}  // namespace scan_words

// A view of a table for lookups: its rows sorted by length, then text, and
// where each length's rows begin.
struct WordIndex {
  std::span<const WordEntry> rows{};
  const uint16_t *by_length = nullptr;  // rows of length L: [by_length[L], by_length[L + 1])

  // The code of text[0, len) (any case), or kNoWord.
  constexpr int find(const char *text, size_t len) const {
    if (len == 0 || len > kWordMax || rows.empty()) return kNoWord;
    size_t low = by_length[len], high = by_length[len + 1];
    while (low < high) {
      size_t mid = low + (high - low) / 2;
      int order = scan_words::compare(rows[mid], text, len);
      if (order == 0) return rows[mid].code;
      if (order < 0)
        low = mid + 1;
      else
        high = mid;
    }
    return kNoWord;
  }
};

// A table of at most N words, `size` of them in use.
template <size_t N>
struct WordTable {
  std::array<WordEntry, N> rows{};
  size_t size = 0;
  std::array<uint16_t, kWordMax + 2> by_length{};

  constexpr WordIndex index() const { return {{rows.data(), size}, by_length.data()}; }
  constexpr int find(const char *text) const { return index().find(text, scan_words::length(text)); }
};

// Builds a table from rows: every text has the shape `shape` asks for,
// every code is a token code, no text twice (in any case). A fault is a
// compile error where the table is constexpr.
template <size_t N>
constexpr WordTable<N> build_table(std::span<const ScanWord> words, bool (*shape)(const char *)) {
  if (words.size() > N) throw std::logic_error("more words than the table has room for");
  WordTable<N> table;
  for (const ScanWord &word : words) {
    if (!shape(word.text)) throw std::logic_error("a word the scanner cannot take whole");
    if (word.code <= 0) throw std::logic_error("a word without a token code");
    table.rows[table.size++] = scan_words::entry(word.text, word.code);
  }
  auto end = table.rows.begin() + static_cast<std::ptrdiff_t>(table.size);
  std::sort(table.rows.begin(), end, scan_words::before);
  for (size_t i = 1; i < table.size; i++)
    if (!scan_words::before(table.rows[i - 1], table.rows[i]))
      throw std::logic_error("a word listed twice");
  size_t row = 0;
  for (size_t len = 0; len < table.by_length.size(); len++) {
    while (row < table.size && table.rows[row].length < len) row++;
    table.by_length[len] = static_cast<uint16_t>(row);
  }
  return table;
}

// A generation's keywords, sorted and checked.
template <size_t N>
constexpr WordTable<N> make_word_table(const ScanWord (&words)[N]) {
  return build_table<N>(words, scan_words::word_shape);
}

// A generation's operators, sorted and checked.
template <size_t N>
constexpr WordTable<N> make_operator_table(const ScanWord (&operators)[N]) {
  return build_table<N>(operators, scan_words::operator_shape);
}

// A chip's words: its generation's word rows `base` with the patches
// applied in turn, sorted and checked. N must hold the result (base and
// patches together always do), e.g.
//   constexpr auto kWords = patch_words<std::size(mt_words) + std::size(kPatches)>(mt_words, kPatches);
template <size_t N>
constexpr WordTable<N> patch_words(std::span<const ScanWord> base, std::span<const WordPatch> patches) {
  if (base.size() > N) throw std::logic_error("more words than the table has room for");
  std::array<ScanWord, N> rows{};
  std::copy(base.begin(), base.end(), rows.begin());
  size_t size = base.size();
  for (const WordPatch &patch : patches) {
    auto end = rows.begin() + static_cast<std::ptrdiff_t>(size);
    auto same = std::find_if(rows.begin(), end, [&](const ScanWord &row) {
      return scan_words::same_text(row.text, patch.text, scan_words::length(patch.text));
    });
    if (patch.code == kDropWord) {
      if (same == end) throw std::logic_error("a dropped word that is no word");
      std::copy(same + 1, end, same);
      size--;
    } else if (same != end) {
      same->code = patch.code;
    } else {
      if (size == N) throw std::logic_error("more words than the table has room for");
      rows[size++] = {patch.text, patch.code};
    }
  }
  return build_table<N>({rows.data(), size}, scan_words::word_shape);
}

struct ScanRules {
  // Keywords: letters, digits and '_' (not starting with a digit), or '#'
  // and such characters. A keyword needs a delimiter after it (anything but
  // a letter, a digit or '_'). The scanner's own rules come first: "rem"
  // and a blank start a comment, and a skipped line is skipped even where
  // its word is a keyword.
  WordIndex words{};
  // Operators and punctuation: one or two characters of kOperatorChars, no
  // delimiter needed. Two characters that are no operator are taken one by
  // one; a single character missing here is an illegal character.
  WordIndex operators{};
  // The code of the pin word made of 'a', any one character but the line
  // break, and '0' (A.0, a_0, ax0 alike); 0 where the generation has none,
  // and such text is then scanned as names and other words.
  int pin_word = 0;
  // Directive lines skipped besides "#freq ", "#sim " and "#gosubs": a
  // '#', a word and one blank (e.g. "#slot "), and the rest of the line.
  std::span<const char *const> skipped_lines{};
  // A line break right after a string's opening quote (or after an escaped
  // quote) continues the string on the next line; where not, the string
  // is refused there as one without its closing quote.
  bool strings_cross_lines = true;
  // "#gosubs" directly followed by the line break also hides the next line
  // (which is still counted); where not, only its own line is skipped.
  bool gosubs_hides_next_line = true;
  // Characters refused as "Illegal character" outside strings and comments.
  // Most are refused because no rule takes them (no operator is the
  // character alone); '@' is refused here where it would start a name.
  std::string_view illegal{};
};

// The rules the scanner uses; set before the first token is read.
extern const ScanRules *scan_rules;

// Checks what the tables cannot: the skipped lines' shape, and illegal
// characters that no rule of the tables takes alone. True, or a compile
// error where the rules are constexpr.
constexpr bool valid_rules(const ScanRules &rules) {
  for (const char *line : rules.skipped_lines) {
    size_t n = scan_words::length(line);
    bool shaped = n >= 3 && line[0] == '#' && line[n - 1] == ' ';
    for (size_t i = 1; shaped && i + 1 < n; i++) shaped = scan_words::word_char(line[i]);
    if (!shaped) throw std::logic_error("a skipped line that is not '#', a word and a blank");
  }
  for (char c : rules.illegal) {
    if (scan_words::word_char(c))
      throw std::logic_error("a letter, digit or '_' as an illegal character");
    if (rules.operators.find(&c, 1) != kNoWord)
      throw std::logic_error("an illegal character that is an operator");
  }
  return true;
}

// The rules, once valid_rules has passed them (where they are not valid,
// its throw makes the constant that holds them a compile error).
constexpr ScanRules checked_rules(const ScanRules &rules) {
  valid_rules(rules);
  return rules;
}

// A generation's scanner rules: its word rows sorted into a table at compile
// time (held here, so that the rules may point into it), given to the
// generation's rules_with and checked. A generation's keywords.cpp writes
//   constinit const ScanRules mt_scan_rules = generation_rules<mt_words, mt_rules_with>;
template <const auto &Words>
inline constexpr auto generation_words = make_word_table(Words);
template <const auto &Words, ScanRules (*RulesWith)(WordIndex)>
inline constexpr ScanRules generation_rules = checked_rules(RulesWith(generation_words<Words>.index()));
