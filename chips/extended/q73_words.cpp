// The Q73 builds' scanner words: the generation's words with outpinsc for
// portc, dirsc as a word of its own, pushvar, pushvar_clr and popvar in place
// of pushram, pushram_clr and popram, and no touch10.
#include <iterator>

#include "chips/extended/q73.h"
#include "extended/keywords.h"

namespace {

constexpr WordPatch kPatches[] = {
    {"outpinsc", T_PORTC},   {"dirsc", T_DIRSC},       {"pushvar", T_PUSHVAR},
    {"pushvar_clr", T_PUSHVAR_CLR}, {"popvar", T_POPVAR}, {"pushram", kDropWord},
    {"pushram_clr", kDropWord}, {"popram", kDropWord},   {"touch10", kDropWord},
};

constexpr auto kWords = patch_words<std::size(ext_words) + std::size(kPatches)>(ext_words, kPatches);

}  // namespace

constinit const ScanRules q73_scan_rules = checked_rules(ext_rules_with(kWords.index()));
