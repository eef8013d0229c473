// The Q33 build: the legacy generation's master build. Its profile is the
// master profile that the other chips of the generation edit: names and
// symbols, pin operands, label and gosub index widths, image and data memory,
// cursor start, firmware window, serial link and rule actions.
#pragma once
#include <iterator>

#include "chips/chip.h"
#include "chips/legacy/q33_symbols.h"
#include "emitter/emitter.h"
#include "frontend/predefined.h"
#include "legacy/pins.h"
#include "legacy/scan_rules.h"
#include "legacy/var_names.h"
#include "link/link.h"

constexpr const char *q33_defined_names[] = {"Q33", "_Q33"};
inline constexpr auto q33_symbols = lay_out_symbols(q33_sym_init);
inline constinit PredefinedEntries<q33_symbols> q33_symbol_entries = q33_symbols.entries(&q33_symbol_entries);

// setint with a constant input state: the pins the part lacks or cannot
// interrupt on, highest bit first.
constexpr leg::SetintPin q33_setint_refused[] = {
    {7, "Pin 7 does not exist!"},
    {6, "Pin 6 does not exist!"},
    {5, "Pin 5 does not exist!"},
    {4, "Pin 4 cannot be used as an interrupt pin!"},
    {3, "Pin 3 cannot be used as an interrupt pin!"},
};

// After the firmware window check: the command byte alone (no slot, no page
// count).
constexpr HandshakeByte q33_handshake_bytes[] = {{HandshakeByte::Command, 0}};

inline constexpr LegacyChip q33 = {
    .front =
        {
            .banner = "\nKORVEL-Q33 Compiler\n",
            .scan = &leg::legacy_scan_rules,
            .defined_names = q33_defined_names,
            .symbols = q33_symbols.table(q33_symbol_entries),
            .legacy_directive = false,
            .slot_range_message = nullptr,
            .revision_message = nullptr,
            .memory_total = 256,
            .writes_data_file = false,
        },
    .emitter =
        {
            .word_bits = 8,  // plain bytes
            .program_last_byte = 255,
            .tables_last_byte = 255,
            .hard_stop_byte = 6400,
            .tail_first_bit = 0,
            .tail_mirror_base = 0,
            .program_start_bit = 19,
            .length_field_bit = 8,  // the header is the legacy wrap-up's (statements.header)
            .length_field_bits = 8,
            .object_bytes = 256,
            .eeprom_bytes = 0,  // the data share the program image
            .data_in_image = true,
            .bit_writer = emit_bit_shared_image,
            .tables_bit_writer = emit_bit_shared_image,
            .any_bit_writer = emit_any_bit_bytes,
            .token_bits = 5,
            .word_overflow_refusal = "Values greater than 65535 are not supported!",
            .var_bits = 6,
            .operator_bits = 4,
            .label_bits = 11,
            .gosub_index_bits = 4,
            .last_gosub_index = 15,
            .gosub_limit_refusal = "Only 16 gosub commands allowed!",
            .bracket_first_code = 0,
            .bracket_levels = 0,
            .branch_subcode_bits = 0,  // the branch token is the command's own
            .var_names = leg::legacy_var_names,
            .var_name_count = leg::kLegacyVarCodes,
            .word_vars = nullptr,
            .word_var_count = 0,
            .pin_var_count = 8,
            .pin_var_refusal = nullptr,  // refused by code in the pin operand
            .pin_checks = nullptr,
            .pin_operand = leg::pin_operand_q33,
            .last_task = 0,
            .task_table = {.always_all = false, .gosub_limit = 0},
            .table_image_bytes = 0,
            .table_copy_base = 0,
            .sim_version_label = "File Version:  ",
            .sim_source_prefix = "\n#REM\tFrom source:\t",
            .memory_full_format = "Memory full - %d bytes over. Reduce program length by %d bytes or upgrade "
                                  "to alternate KORVEL chip with more memory.",
            .listed_bits = 16384,
            .math_names = leg::legacy_math_names,
            .math_name_count = leg::kLegacyMathCodes,
        },
    .statements =
        {
            .setint_refused = q33_setint_refused,
            .end_token = 31,  // the end keyword's command token
            .header = {.check_bit = 0,
                       .check_bits = 8,
                       .length_bytes_bit = 8,
                       .length_bytes_bits = 8,
                       .length_rest_bit = 16,
                       .length_rest_bits = 3,
                       .fixed = {}},
            .actions = &leg::legacy_master_actions,
            .refusals = &leg::master_refusals,
        },
    .link =
        {
            .memory_with_tables = 256,
            .header_name = "KORVEL-Q33",
            .firmware_low = 0x9A,
            .firmware_high = 0x9F,
            .header_bytes = nullptr,
            .header_byte_count = 0,
            .header_page_count_byte = 0,
            .header_last_page_byte = 0,
            .header_data_flag_byte = 0,
            .header_data_flag2_byte = 0,
            .header_command_byte = 0,
            .page_bytes = 256,
            .page_count = 1,
            .counted_word_pairs = 0,
            .binary_image_bytes = 0,
            .binary_data_bytes = 0,
            .older = {},  // no older part
            // 4800 baud, 9600 after #freq m8: the download, the firmware
            // check, the debug display and the terminal alike.
            .baud = 4800,
            .debug_baud = 0,
            .baud_follows_freq = true,
            .command_byte = 0xAA,
            .command_byte_slot1 = 0,
            .command_byte_query1 = 0,
            .final_byte = 0x69,
            .debug_frame_length = 33,
            .debug_frame_low = 18,
            .debug_frame_high = 0,
            .handshake_bytes = q33_handshake_bytes,
            .firmware_shown_as = "Firmware",
            .correct_array = correct_array_bytes,
            .firmware_window_check = single_window_firmware_check,
            // The firmware check ends with the firmware byte; a download
            // checks the window and sends the command byte (the slot is
            // always 0 here).
            .after_firmware_byte = after_firmware_byte_multitask,
            .download_steps = download_steps_shared_image,
        },
};
