// The Q54 build: the multitasking generation's master build (Q54 and Q55
// parts). Its profile is the master profile that the other chips of the
// generation edit.
#pragma once
#include <iterator>

#include "chips/chip.h"
#include "chips/multitasking/q54_symbols.h"
#include "chips/multitasking/q54_var_names.h"
#include "emitter/pin_rules.h"
#include "frontend/predefined.h"
#include "multitasking/keywords.h"
#include "link/link.h"

constexpr size_t kQ54WordVars = 23;
extern const WordVar q54_word_vars[kQ54WordVars];
extern const PinCheck q54_pin_checks[PIN_USES];
// The check of a pin of any kind: every pin, nothing mapped. Chips whose
// parts have all sixteen pins keep it.
constexpr const char *kPinFormatRefusal = "This command requires the pin number in format PORT.PIN!";
inline constexpr PinRule q54_any_pin_rules[] = {pin_rules::beyond(kPinFormatRefusal)};

// Special function registers that peeksfr and pokesfr may not name.
bool q54_sfr_address_refused(int64_t address);
constexpr mt::PwmDutyChannel q54_pwmduty_channels[] = {
    {6, 186, 184, "\tpwmouta\t1\t"},  // B.6
    {3, 179, 177, "\tpwmouta\t2\t"},  // B.3
};
constexpr mt::PinRefusal q54_sensor_pins[] = {
    {11, "Pin C.3 cannot be used in this command\n"},
    {12, "Pin C.4 cannot be used in this command\n"},
    {13, "Pin C.5 cannot be used in this command\n"},
};
// C.3 is an input only.
constexpr mt::PinRefusal q54_input_first[] = {{11, "Pin C.3 cannot be an input"}};
constexpr mt::PinRefusal q54_reverse_first[] = {{11, "Pin C.3 is output only"}};
constexpr const char *q54_defined_names[] = {"Q54", "_Q54"};
inline constexpr auto q54_symbols = lay_out_symbols(q54_sym_init);
inline constinit PredefinedEntries<q54_symbols> q54_symbol_entries = q54_symbols.entries(&q54_symbol_entries);
constexpr HeaderByte q54_header_bytes[] = {
    {52, 0}, {53, 8}, {54, 1}, {64, 1}, {66, 2}, {68, 0}, {80, 2}, {81, 8},
    {82, 1}, {83, 0}, {84, 0}, {85, 0}, {86, 1}, {87, 2}, {88, 1},
};

// After the firmware window check: the command byte, then 1 ms later the
// page count byte.
constexpr HandshakeByte q54_handshake_bytes[] = {{HandshakeByte::Command, 0}, {HandshakeByte::PageCount, 1}};

inline constexpr MultitaskChip q54 = {
    .front =
        {
            .banner = "\nKORVEL-Q54 Compiler\n",
            .scan = &mt_scan_rules,
            .defined_names = q54_defined_names,
            .symbols = q54_symbols.table(q54_symbol_entries),
            .legacy_directive = true,
            .slot_range_message = "#slot - Q54 only has slots 0 and 1 !\n",
            .revision_message = "#revision - not supported on Q5 parts!\n",
            .memory_total = 2048,
        },
    .emitter =
        {
            .word_bits = 14,
            .program_last_byte = 2047,
            .tables_last_byte = 2239,
            .hard_stop_byte = 6400,
            .tail_first_bit = 14336,
            .tail_mirror_base = 256,
            .program_start_bit = 22,
            .length_field_bit = 8,
            .length_field_bits = 14,
            .object_bytes = 4096,
            .eeprom_bytes = 512,
            .token_bits = 5,
            .var_bits = 7,
            .operator_bits = 4,
            .label_bits = 14,
            .gosub_index_bits = 8,
            .last_gosub_index = 255,
            .gosub_limit_refusal = "Only 255 gosub commands allowed!",
            .bracket_first_code = 113,
            .bracket_levels = 8,
            .var_names = q54_var_names,
            .var_name_count = kQ54VarNames,
            .word_vars = q54_word_vars,
            .word_var_count = kQ54WordVars,
            .pin_var_count = 16,
            .pin_var_refusal = "This command requires the pin number in format PORT.PIN not PINx!",
            .pin_checks = q54_pin_checks,
            .last_task = 7,
            .task_table = {.always_all = false, .gosub_limit = 252},
            .table_image_bytes = 512,
            .table_copy_base = 2560,
        },
    .statements =
        {
            .q55_notes = true,
            .end_clears_timer = true,
            .sleep_frames_register = true,
            .tasks = {.last = 7, .simtask_refusal = "Task must be 0-7"},
            .data_last_address = 255,
            .ram_last_address = 511,
            .table_last_address = 511,
            .sfr_last_address = 255,
            .sfr_address_refused = q54_sfr_address_refused,
            .pwmduty_channels = q54_pwmduty_channels,
            .pwmduty_channel_count = std::size(q54_pwmduty_channels),
            .pwmduty_pin_refusal = "Invalid pwmout pin (use B.3 or B.6)\n",
            .pwmduty_absent_pins = nullptr,
            .pwmduty_absent_pin_count = 0,
            .pwmout_hpwm_flag = false,
            .serial_in_pin = 12,
            .serrxd_mode = 135,
            .serial_out_pin = 11,
            .serial_out_mode = 7,  // N4800
            .infrain2_pin = 8,
            .infraout_pin = 0,
            .pauseus_pin = 13,
            .pullup = {.count = 1, .registers = {141}, .on_values = {255}, .on_text = 255},
            .pullup_mask_refused = {},
            .adcconfig_address = 68,
            .i2c_setup_gap_bits = 1,
            .pins =
                {
                    .setint_mask_refused = 8,
                    .setint_mask_refusal = "setint may not be used on C.3 on Q54!",
                    .input_first = q54_input_first,
                    .reverse_first = q54_reverse_first,
                    .sensor = q54_sensor_pins,
                    .sensor_count = std::size(q54_sensor_pins),
                    .one_wire = q54_sensor_pins,
                    .one_wire_count = std::size(q54_sensor_pins),
                    .motor_a_pin = 4,
                    .motor_b_pin = 6,
                    .servo_port_b_only = true,
                },
            .actions = &mt::master_actions,
            .refusals = &mt::master_refusals,
        },
    .link =
        {
            .memory_with_tables = 2240,
            .header_name = "KORVEL-Q55",
            .firmware_low = 0xDA,
            .firmware_high = 0xDF,
            .header_bytes = q54_header_bytes,
            .header_byte_count = std::size(q54_header_bytes),
            .header_page_count_byte = 82,
            .header_last_page_byte = 68,
            .header_data_flag_byte = 64,
            .header_data_flag2_byte = 88,
            .header_command_byte = 67,
            .page_bytes = 512,
            .page_count = 8,
            .counted_word_pairs = 1281,
            .binary_image_bytes = 4096,
            .binary_data_bytes = 512,
            .older = {.header_name = "KORVEL-Q54",
                      .firmware_low = 0x2A,
                      .firmware_high = 0x2F,
                      .firmware_refused = 0x2C,
                      .max_pages = 4},
            .baud = 4800,
            .debug_baud = 9600,
            .command_byte = 0xAA,
            .command_byte_slot1 = 0xA8,
            .command_byte_query1 = 0xA9,
            .final_byte = 0x69,
            .debug_frame_length = 39,
            .debug_frame_low = 8,
            .debug_frame_high = 22,
            .handshake_bytes = q54_handshake_bytes,
            .correct_array = correct_array_multitask,
            .firmware_window_check = q54_firmware_window_check,
            .after_firmware_byte = after_firmware_byte_multitask,
            .download_steps = download_steps_multitask,
        },
};
