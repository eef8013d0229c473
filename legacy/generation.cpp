// The legacy generation's description.
#include "legacy/generation.h"

#include "emitter/emitter.h"
#include "frontend/preprocess.h"
#include "legacy/parser.hpp"
#include "legacy/wrapup.h"

namespace leg {

const DriverRules driver_rules = {
    .help_common = "Usage:\n"
                   "   ./korvelXXX filename.bas\n\n"
                   "Optional switches:\n"
                   "   -s           Syntax check only (no download)\n"
                   "   -f           Firmware check only (no download)\n"
                   "   -cPortName   Assign USB port device (default /dev/tty.usbserial-0000101D)\n"
                   "                (alternately use #com directive within program)\n"
                   "   -d           Leave port open for debug display\n"
                   "   -dh          Leave port open for debug display (hex mode)\n"
                   "   -t           Leave port open for sertxd display\n"
                   "   -th          Leave port open for sertxd display (hex mode)\n"
                   "   -ti          Leave port open for sertxd display (int mode)\n"
                   "   -p           Add pass message to error report file\n"
                   "   -h           Display this help\n\n",
    .help_advanced = "Advanced switches:\n"
                     "   -l           Output the line number lookup file .lst\n"
                     "   -o           Output the object and eeprom files .obj .eee\n"
                     "   -a           Output the simulation file .asm\n"
                     "   -m           Output the simulation file .sim\n"
                     "   -i           Use 0 indexed line numbers instead of 1\n\n",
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

const Generation generation = {
    .driver = &driver_rules,
    .directives = legacy_directives,
    .sim_header = ass_init,
    .parse = leg_parse,
    .wrap_up = wrap_up,
    .every_line_preprocessed = true,
};

}  // namespace leg
