// The multitasking generation's description.
#include "grammar/generation.h"

#include "emitter/emitter.h"
#include "frontend/preprocess.h"
#include "grammar/parser.hpp"

namespace mt {

// The driver's rules: help text in three parts, the -g and -e switches on, no refusal message for
// -b, more than one source file allowed, and a refusal format that takes the error file's name.
// The error file is not opened at its end.
const DriverRules driver_rules = {
    .help_common = "Usage:\n"
                   "   ./korvelXXX filename.bas\n\n"
                   "Optional switches:\n"
                   "   -s           Syntax check only (no download)\n"
                   "   -f           Firmware check only (no download)\n"
                   "   -cPortName   Assign USB port device (default /dev/tty.usbserial-0000101D)\n"
                   "                (alternately use #com directive within program)\n"
                   "   -d           Leave port open for debug display (b0-13)\n"
                   "   -dh          Leave port open for debug display (hex mode)\n"
                   "   -e           Leave port open for debug display (b14-b27)\n"
                   "   -eh          Leave port open for debug display (hex mode)\n"
                   "   -t           Leave port open for sertxd display\n"
                   "   -th          Leave port open for sertxd display (hex mode)\n"
                   "   -ti          Leave port open for sertxd display (int mode)\n"
                   "   -p           Add pass message to error report file\n"
                   "   -h           Display this help\n\n",
    .help_advanced = "Advanced switches:\n"
                     "   -b           Output the binary file .kvb\n"
                     "   -l           Output the line number lookup file .lst\n"
                     "   -o           Output the object and eeprom files .obj .eee\n"
                     "   -a           Output the simulation file .asm\n"
                     "   -m           Output the simulation file .sim\n"
                     "   -i           Use 0 indexed line numbers instead of 1\n\n"
                     "   -g           Start the simulation mode program\n\n",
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

// Ties the generation together for the driver: the rules above, the directive table, ass_init as
// the simulation-header writer, mt_parse as the parser, and wrap_up to finish.
const Generation generation = {
    .driver = &driver_rules,
    .directives = multitask_directives,
    .sim_header = ass_init,
    .parse = mt_parse,
    .wrap_up = wrap_up,
};

}  // namespace mt
