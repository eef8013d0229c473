// The multitasking generation's description.
#include "multitasking/generation.h"

#include "emitter/emitter.h"
#include "frontend/help_text.h"
#include "frontend/preprocess.h"
#include "multitasking/parser.hpp"

namespace mt {

namespace {
using namespace help_text;
// Built at compile time from the shared help pieces. The G switch's text is included to match
// has_g_switch in the driver rules below.
constexpr auto kAdvancedWithG = join(kAdvancedTitle, kBinarySwitch, kFileSwitches, kGSwitch);
}  // namespace

// The command line this generation accepts. Both G and E are allowed, and with no B refusal text
// nothing is refused for B. More than one source may be given. The refusal text takes the error
// file's name through %s.
const DriverRules driver_rules = {
    .help_common = help_text::kCommon.data(),
    .help_advanced = kAdvancedWithG.data(),
    .help_examples = "Examples:\n"
                     "   Q54 chip on USB with KVB418 USB cable\n"
                     "      ./korvelq54 -c/dev/tty.usbserial-0000101D test.bas\n"
                     "   Q56 chip syntax check without download\n"
                     "      ./korvelq56 -s test.bas\n",
    .has_g_switch = true,
    .has_e_switch = true,
    .b_switch_refusal = nullptr,
    .one_source_only = false,
    .error_file_refusal = "Can't open error file '%s'!\n",
    .error_file_open_to_end = false,
};

// The directive table, simulator header writer, parser and wrap-up given here are the ones the run
// sequence calls for this generation.
const Generation generation = {
    .driver = &driver_rules,
    .directives = multitask_directives,
    .sim_header = ass_init,
    .parse = mt_parse,
    .wrap_up = wrap_up,
};

}  // namespace mt
