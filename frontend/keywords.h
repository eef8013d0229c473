// A generation's scanner as data: its words and operators with their token
// codes, and the few ways its scanner differs from the others. The scanner
// (scanner.l) is written once; it looks words and operators up in the
// active rules. Tables are sorted and checked at compile time, so they cost
// nothing at start-up; a word is found by a caseless binary search.
#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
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

// What find_word returns for a text that is no word of the table (0 is the
// end of the input, which no word returns).
constexpr int kNoWord = 0;

// The longest operator: an operator text longer than that is never looked up.
constexpr size_t kOperatorMax = 2;
// The characters an operator is made of; the scanner's operator rule takes
// one or two of them (its character class lists the same characters).
constexpr std::string_view kOperatorChars = "!#%&()*+,-./:<=>?[\\]^{|}~";

struct ScanRules {
  // Keywords, sorted by sort_words: letters, digits and '_' (not starting
  // with a digit), or '#' and such characters. A keyword needs a delimiter
  // after it (anything but a letter, a digit or '_').
  std::span<const ScanWord> words;
  // Operators and punctuation, sorted: one or two characters of
  // kOperatorChars, no delimiter needed. Of two characters that are no
  // operator, the first is taken alone; a single character missing here is
  // an illegal character.
  std::span<const ScanWord> operators;
  // The code of the pin word made of 'a', any one character but the line
  // break, and '0' (A.0, a_0, ax0 alike); 0 when the generation has none,
  // and such text is then scanned as names and other words.
  int pin_word;
  // Directive lines skipped besides "#freq ", "#sim " and "#gosubs": a
  // '#', a word and one blank (e.g. "#slot "), and the rest of the line.
  std::span<const char *const> skipped_lines;
  // Characters refused as "Illegal character" outside strings and comments.
  // Most are refused because no rule takes them (no operator is the
  // character alone); '@' is refused here where it would start a name.
  std::string_view illegal;
};

// The rules the scanner uses; set before the first token is read.
extern const ScanRules *scan_rules;

namespace scan_words {

constexpr int fold(char c) {
  return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : static_cast<unsigned char>(c);
}

// Caseless three-way comparison of the word with text[0, len).
constexpr int compare(const char *word, const char *text, size_t len) {
  for (size_t i = 0; i < len; i++) {
    int w = fold(word[i]);
    if (w == 0) return -1;
    int t = fold(text[i]);
    if (w != t) return w - t;
  }
  return word[len] ? 1 : 0;
}

constexpr size_t length(const char *text) {
  size_t n = 0;
  while (text[n]) n++;
  return n;
}

constexpr bool before(const ScanWord &a, const ScanWord &b) {
  return compare(a.text, b.text, length(b.text)) < 0;
}

constexpr bool word_char(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// A text the scanner's word rules can take whole: a letter or '_', then
// letters, digits and '_'; or '#' and one or more of those.
constexpr bool word_shape(const char *text) {
  size_t n = length(text);
  size_t start = text[0] == '#' ? 1 : 0;
  if (n <= start || (start == 0 && text[0] >= '0' && text[0] <= '9')) return false;
  for (size_t i = start; i < n; i++)
    if (!word_char(text[i])) return false;
  return true;
}

constexpr bool operator_shape(const char *text) {
  size_t n = length(text);
  if (n == 0 || n > kOperatorMax) return false;
  for (size_t i = 0; i < n; i++)
    if (kOperatorChars.find(text[i]) == std::string_view::npos) return false;
  return true;
}

}  // namespace scan_words

// The code of text[0, len) in a table sorted by sort_words, or kNoWord.
constexpr int find_word(std::span<const ScanWord> table, const char *text, size_t len) {
  size_t low = 0, high = table.size();
  while (low < high) {
    size_t mid = low + (high - low) / 2;
    int order = scan_words::compare(table[mid].text, text, len);
    if (order == 0) return table[mid].code;
    if (order < 0)
      low = mid + 1;
    else
      high = mid;
  }
  return kNoWord;
}

// A table of at most N rows, `size` of them in use.
template <size_t N>
struct WordTable {
  std::array<ScanWord, N> rows{};
  size_t size = 0;
  constexpr std::span<const ScanWord> span() const { return {rows.data(), size}; }
};

// Sorts rows in place for find_word and checks them: every text has the
// shape `shape` asks for, every code is a token code, no text twice (in
// any case). A fault is a compile error where the table is constexpr.
constexpr void sort_words(std::span<ScanWord> rows, bool (*shape)(const char *)) {
  std::sort(rows.begin(), rows.end(), scan_words::before);
  for (size_t i = 0; i < rows.size(); i++) {
    if (!shape(rows[i].text)) throw std::logic_error("a word the scanner cannot take whole");
    if (rows[i].code <= 0) throw std::logic_error("a word without a token code");
    if (i > 0 && !scan_words::before(rows[i - 1], rows[i]))
      throw std::logic_error("a word listed twice");
  }
}

// A generation's keywords, sorted and checked.
template <size_t N>
constexpr WordTable<N> make_word_table(const ScanWord (&words)[N]) {
  WordTable<N> table;
  std::copy(words, words + N, table.rows.begin());
  table.size = N;
  sort_words({table.rows.data(), N}, scan_words::word_shape);
  return table;
}

// A generation's operators, sorted and checked.
template <size_t N>
constexpr WordTable<N> make_operator_table(const ScanWord (&operators)[N]) {
  WordTable<N> table;
  std::copy(operators, operators + N, table.rows.begin());
  table.size = N;
  sort_words({table.rows.data(), N}, scan_words::operator_shape);
  return table;
}

// A chip's words: its generation's words `base` (any order) with the
// patches applied in turn, sorted and checked. N must hold the result
// (base and patches together always do).
template <size_t N>
constexpr WordTable<N> patch_words(std::span<const ScanWord> base, std::span<const WordPatch> patches) {
  WordTable<N> table;
  if (base.size() > N) throw std::logic_error("a patched word table larger than its room");
  std::copy(base.begin(), base.end(), table.rows.begin());
  table.size = base.size();
  for (const WordPatch &patch : patches) {
    auto end = table.rows.begin() + static_cast<std::ptrdiff_t>(table.size);
    auto same = std::find_if(table.rows.begin(), end, [&](const ScanWord &row) {
      return scan_words::compare(row.text, patch.text, scan_words::length(patch.text)) == 0;
    });
    if (patch.code == kDropWord) {
      if (same == end) throw std::logic_error("a dropped word that is no word");
      std::copy(same + 1, end, same);
      table.size--;
    } else if (same != end) {
      same->code = patch.code;
    } else {
      if (table.size == N) throw std::logic_error("a patched word table larger than its room");
      table.rows[table.size++] = {patch.text, patch.code};
    }
  }
  sort_words({table.rows.data(), table.size}, scan_words::word_shape);
  return table;
}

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
    if (scan_words::word_char(c)) throw std::logic_error("a letter, digit or '_' as an illegal character");
    if (find_word(rules.operators, &c, 1) != kNoWord)
      throw std::logic_error("an illegal character that is an operator");
  }
  return true;
}
