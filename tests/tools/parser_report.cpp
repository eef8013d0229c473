#include "tests/tools/parser_report.h"

#include <cstring>
#include <fstream>
#include <regex>
#include <sstream>

namespace {

std::string unxml(std::string s) {
  const std::pair<const char *, const char *> entities[] = {
      {"&apos;", "'"}, {"&quot;", "\""}, {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}};
  for (auto [from, to] : entities)
    for (size_t at; (at = s.find(from)) != std::string::npos;) s.replace(at, strlen(from), to);
  return s;
}

}  // namespace

std::map<int, std::string> parser_report_rules(const std::string &xml_path) {
  std::ifstream in(xml_path);
  std::stringstream all;
  all << in.rdbuf();
  std::string xml = all.str();
  std::map<int, std::string> rules;
  std::regex rule_re("<rule number=\"(\\d+)\"[^>]*>([\\s\\S]*?)</rule>");
  std::regex sym_re("<symbol>([^<]*)</symbol>");
  for (auto it = std::sregex_iterator(xml.begin(), xml.end(), rule_re); it != std::sregex_iterator(); ++it) {
    std::string body = (*it)[2], rhs_text;
    size_t rhs_at = body.find("<rhs>");
    std::string rhs = body.substr(rhs_at);
    for (auto s = std::sregex_iterator(rhs.begin(), rhs.end(), sym_re); s != std::sregex_iterator(); ++s) {
      if (!rhs_text.empty()) rhs_text += ' ';
      rhs_text += unxml((*s)[1]);
    }
    rules[std::stoi((*it)[1]) + 1] = rhs_text;
  }
  return rules;
}
