// The rules and terminals of a grammar, read from the report that bison
// writes beside the parser (multitasking/parser.xml in the build tree).
#pragma once
#include <map>
#include <set>
#include <string>
#include <utility>

// Right-hand sides by rule number (counting the start rule as 1): the
// symbols separated by one blank, the empty text for an empty rule.
std::map<int, std::string> parser_report_rules(const std::string &xml_path);

// Left sides by rule number (counting the start rule as 1).
std::map<int, std::string> parser_report_left_sides(const std::string &xml_path);

// The grammar's terminals by token code, named as the grammar writes them
// ('x' for a character); the end of input and the error token are left out.
std::map<int, std::string> parser_report_terminals(const std::string &xml_path);

// The reductions the parser's tables leave out, each as its rule (counting
// the start rule as 1) and the look-ahead symbol: the conflicts the grammar
// resolves by shifting.
std::set<std::pair<int, std::string>> parser_report_disabled_reductions(const std::string &xml_path);
