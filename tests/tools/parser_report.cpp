/*
 * Reads a bison XML parser report into memory and pulls grammar facts out of it with regular
 * expressions: right sides, left sides, terminals and disabled reductions. Each public function
 * reads the file again on its own, so no state is shared and calls may come in any order. Rule
 * keys are the report's numbers plus one. `unxml` decodes XML entities in the extracted text.
 */
#include "tests/tools/parser_report.h"

#include <cstring>
#include <fstream>
#include <regex>
#include <sstream>

namespace {

// "&amp;" comes last, so "&amp;lt;" becomes the text "&lt;" and not "<".
std::string unxml(std::string s) {
  const std::pair<const char *, const char *> entities[] = {
      {"&apos;", "'"}, {"&quot;", "\""}, {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}};
  for (auto [from, to] : entities)
    for (size_t at; (at = s.find(from)) != std::string::npos;) s.replace(at, strlen(from), to);
  return s;
}

// A file that cannot be opened gives empty text, so the callers return empty results.
std::string read_report(const std::string &xml_path) {
  std::ifstream in(xml_path);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

}  // namespace

std::map<int, std::string> parser_report_rules(const std::string &xml_path) {
  std::string xml = read_report(xml_path);
  std::map<int, std::string> rules;
  // The lazy body match stops each rule at its own closing tag instead of the last one in the
  // file.
  std::regex rule_re("<rule number=\"(\\d+)\"[^>]*>([\\s\\S]*?)</rule>");
  std::regex sym_re("<symbol>([^<]*)</symbol>");
  for (auto it = std::sregex_iterator(xml.begin(), xml.end(), rule_re); it != std::sregex_iterator(); ++it) {
    std::string body = (*it)[2], rhs_text;
    size_t rhs_at = body.find("<rhs>");
    std::string rhs = body.substr(rhs_at);
    for (auto s = std::sregex_iterator(rhs.begin(), rhs.end(), sym_re); s != std::sregex_iterator(); ++s) {
      // Symbols are joined with single blanks, so a rule with no symbols yields the empty text.
      if (!rhs_text.empty()) rhs_text += ' ';
      rhs_text += unxml((*s)[1]);
    }
    // The report's rule 0 is stored under key 1.
    rules[std::stoi((*it)[1]) + 1] = rhs_text;
  }
  return rules;
}

std::map<int, std::string> parser_report_left_sides(const std::string &xml_path) {
  std::string xml = read_report(xml_path);
  std::map<int, std::string> sides;
  std::regex rule_re("<rule number=\"(\\d+)\"[^>]*>\\s*<lhs>([^<]*)</lhs>");
  for (auto it = std::sregex_iterator(xml.begin(), xml.end(), rule_re); it != std::sregex_iterator(); ++it)
    sides[std::stoi((*it)[1]) + 1] = unxml((*it)[2]);
  return sides;
}

std::map<int, std::string> parser_report_terminals(const std::string &xml_path) {
  std::string xml = read_report(xml_path);
  std::map<int, std::string> terminals;
  // The pattern expects token-number before name.
  std::regex term_re("<terminal [^>]*token-number=\"(\\d+)\" name=\"([^\"]*)\"");
  for (auto it = std::sregex_iterator(xml.begin(), xml.end(), term_re); it != std::sregex_iterator(); ++it) {
    std::string name = unxml((*it)[2]);
    if (name != "$end" && name != "error")
      terminals[std::stoi((*it)[1])] = name;
  }
  return terminals;
}

std::set<std::pair<int, std::string>> parser_report_disabled_reductions(const std::string &xml_path) {
  std::string xml = read_report(xml_path);
  std::set<std::pair<int, std::string>> disabled;
  std::regex off_re("<reduction symbol=\"([^\"]*)\" rule=\"(\\d+)\" enabled=\"false\"/>");
  for (auto it = std::sregex_iterator(xml.begin(), xml.end(), off_re); it != std::sregex_iterator(); ++it)
    disabled.insert({std::stoi((*it)[2]) + 1, (*it)[1]});
  return disabled;
}
