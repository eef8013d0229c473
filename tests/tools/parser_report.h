// The right-hand sides of the grammar's rules, read from the report that
// bison writes beside the parser (grammar/parser.xml in the build tree).
#pragma once
#include <map>
#include <string>

// Right-hand sides by rule number (counting the start rule as 1): the
// symbols separated by one blank, the empty text for an empty rule.
std::map<int, std::string> parser_report_rules(const std::string &xml_path);
