// The legacy generation's description.
#include "legacy/generation.h"

#include "emitter/emitter.h"
#include "frontend/help_text.h"
#include "frontend/preprocess.h"
#include "legacy/parser.hpp"
#include "legacy/wrapup.h"

namespace leg {

namespace {
using namespace help_text;
// One debug display, and no binary file.
constexpr auto kCommonOneDisplay = join(kUsage, kDebugOneDisplay, kCommonTail);
// The advanced help is its title followed only by the file switches, in keeping with the -b switch
// this generation refuses below.
constexpr auto kAdvancedNoBinary = join(kAdvancedTitle, kFileSwitches);
}  // namespace

// Command-line rules for this generation: no -g or -e switch, a -b switch answered with its
// refusal text, and a single source file, taken as the last switch; the log-file refusal is a
// format whose %s receives the file name.
const DriverRules driver_rules = {
    .help_common = kCommonOneDisplay.data(),
    .help_advanced = kAdvancedNoBinary.data(),
    .help_examples = "Examples:\n"
                     "   Q37 chip on USB with KVB418 USB cable\n"
                     "      ./korvelq37 -c/dev/tty.usbserial-0000101D test.bas\n"
                     "   Q73 chip syntax check without download\n"
                     "      ./korvelq73 -s test.bas\n",
    .has_g_switch = false,
    .has_e_switch = false,
    .b_switch_refusal = "-b switch not supported on legacy KORVEL parts\n",
    .one_source_only = true,
    .error_file_refusal = "Can't create log file  %s!",
    .error_file_open_to_end = false,
    .last_switch_is_source = true,
    .error_file_names_source = true,
};

// Hands the run sequence this generation's parts: the driver rules above, its directives, ass_init
// as the simulation-file header, leg_parse as the parser and wrap_up, with every_line_preprocessed
// set.
const Generation generation = {
    .driver = &driver_rules,
    .directives = legacy_directives,
    .sim_header = ass_init,
    .parse = leg_parse,
    .wrap_up = wrap_up,
    .every_line_preprocessed = true,
};

}  // namespace leg
