/*
 * Defines the Q54 build's chip profile: one aggregate that gathers the build's symbol,
 * variable-name, word-variable and pin-check tables from the other Q54 files, together with memory
 * limits, bit widths, link and download settings, and the shared multitask routines. The
 * special-register refusal rule and the pwmduty channel table are private to this file and are
 * reached only through the profile's pointers and count.
 */
#include "chips/q54.h"

#include "link/link.h"

namespace {

// Special function registers that peeksfr and pokesfr may not name: the
// first twelve of every bank of 32, and 115 to 118.
bool q54_sfr_address_refused(int64_t address) {
  // The remainder repeats every 32 addresses. For example, 35 gives 3 and 128 gives 0, so both are
  // refused, while 44 gives 12 and passes. A negative address leaves a remainder of zero or below
  // in C++, so it is refused as well.
  return address % 32 < 12 || (address >= 115 && address <= 118);
}

// Each row starts with a pin number. That number must agree with the pwmout pin check, which
// allows only pins 3 and 6, and with the refusal text. The count in the profile comes from sizeof,
// so adding or removing a row keeps it right.
const PwmDutyChannel q54_pwmduty_channels[] = {
    {6, 186, 184, "\tpwmouta\t1\t"},  // B.6
    {3, 179, 177, "\tpwmouta\t2\t"},  // B.3
};

}  // namespace

// C++ designated initializers must follow the declaration order of ChipProfile, and any member
// left out is default-initialized. Some values are derived from others: program_last_byte is
// memory_total minus 1 (2047), and memory_with_tables is tables_last_byte plus 1 (2240). The
// refused older firmware byte 0x2C lies inside the older window, 0x2A to 0x2F.
const ChipProfile q54_profile = {
    .banner = "\nKORVEL-Q54 Compiler\n",
    .defined_names = {"Q54", "_Q54"},
    .sym_init = q54_sym_init,
    .sym_init_count = q54_sym_init_count,
    .legacy_directive = true,
    .slot_range_message = "#slot - Q54 only has slots 0 and 1 !\n",
    .revision_message = "#revision - not supported on Q5 parts!\n",
    .q55_notes = true,
    .end_clears_timer = true,
    .sleep_frames_register = true,
    .data_last_address = 255,
    .ram_last_address = 511,
    .table_last_address = 511,
    .sfr_last_address = 255,
    .sfr_address_refused = q54_sfr_address_refused,
    .pwmduty_channels = q54_pwmduty_channels,
    .pwmduty_channel_count = sizeof q54_pwmduty_channels / sizeof q54_pwmduty_channels[0],
    .pwmduty_pin_refusal = "Invalid pwmout pin (use B.3 or B.6)\n",
    .serial_in_pin = 12,
    .serial_out_pin = 11,
    .infrain2_pin = 8,
    .infraout_pin = 0,
    .memory_total = 2048,
    .word_bits = 14,
    .program_last_byte = 2047,
    .tables_last_byte = 2239,
    .hard_stop_byte = 6400,
    .tail_first_bit = 14336,
    .tail_mirror_base = 256,
    .token_bits = 5,
    .var_bits = 7,
    .label_bits = 14,
    .bracket_first_code = 113,
    .bracket_levels = 8,
    .var_names = q54_var_names,
    .var_name_count = q54_var_name_count,
    .word_vars = q54_word_vars,
    .word_var_count = q54_word_var_count,
    .pin_var_count = 16,
    .pin_var_refusal = "This command requires the pin number in format PORT.PIN not PINx!",
    .pin_checks = q54_pin_checks,
    .memory_with_tables = 2240,
    .header_name = "KORVEL-Q55",
    .firmware_low = 0xDA,
    .firmware_high = 0xDF,
    .older_header_name = "KORVEL-Q54",
    .older_firmware_low = 0x2A,
    .older_firmware_high = 0x2F,
    .older_firmware_refused = 0x2C,
    .older_max_pages = 4,
    .baud = 4800,
    .debug_baud = 9600,
    .command_byte = 0xAA,
    .command_byte_slot1 = 0xA8,
    .command_byte_query1 = 0xA9,
    .final_byte = 0x69,
    .debug_frame_length = 39,
    .debug_frame_low = 8,
    .debug_frame_high = 22,
    .correct_array = correct_array_multitask,
    .firmware_window_check = q54_firmware_window_check,
    .download_steps = download_steps_multitask,
};
