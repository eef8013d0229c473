// The Q74 build: the extended generation's master build (Q74 and Q77
// parts). Its profile is the master profile that the other chips of the
// generation edit.
#pragma once
#include <cstdint>
#include <iterator>

#include "chips/chip.h"
#include "chips/extended/q74_statements.h"
#include "chips/extended/q74_symbols.h"
#include "extended/scan_rules.h"
#include "extended/var_names.h"
#include "frontend/predefined.h"
#include "link/link.h"

constexpr const char *q74_defined_names[] = {"Q74", "Q77", "_Q74", "_Q77"};
inline constexpr auto q74_symbols = lay_out_symbols(q74_sym_init);
inline constinit PredefinedEntries<q74_symbols> q74_symbol_entries = q74_symbols.entries(&q74_symbol_entries);

// Slots 0-255: the whole value is compared, so that no value is cut to
// its low 8 bits and sent to another slot.
constexpr int64_t kQ74LastSlot = 255;
inline const char *q74_slot_refusal(int64_t value) {
  return value < 0 || value > kQ74LastSlot ? "#slot - invalid slot number!\n" : nullptr;
}

// The pins B.0-B.7, C.0-C.7, A.0-A.7, D.0-D.7 (0-31), by port name and, for
// the first twenty, by leg name, with the analogue channel of each.
inline constexpr AdcPin q74_adc_pins[] = {
    {"B.0", 0, 12}, {"S.3", 0, 12},
    {"B.1", 1, 10}, {"S.4", 1, 10},
    {"B.2", 2, 8}, {"S.2", 2, 8},
    {"B.3", 3, 9}, {"S.A4", 3, 9},
    {"B.4", 4, 11}, {"S.A5", 4, 11},
    {"B.5", 5, 13}, {"S.5", 5, 13},
    {"B.6", 6, kNoChannel}, {"S.6", 6, kNoChannel},
    {"B.7", 7, kNoChannel}, {"S.7", 7, kNoChannel},
    {"C.0", 8, kNoChannel}, {"S.8", 8, kNoChannel},
    {"C.1", 9, kNoChannel}, {"S.9", 9, kNoChannel},
    {"C.2", 10, 14}, {"S.10", 10, 14},
    {"C.3", 11, 4}, {"S.13", 11, 4},
    {"C.4", 12, 16}, {"S.12", 12, 16},
    {"C.5", 13, 17}, {"S.11", 13, 17},
    {"C.6", 14, 18}, {"S.1", 14, 18},
    {"C.7", 15, 19}, {"S.0", 15, 19},
    {"A.0", 16, 0}, {"S.A0", 16, 0},
    {"A.1", 17, 1}, {"S.A1", 17, 1},
    {"A.2", 18, 2}, {"S.A2", 18, 2},
    {"A.3", 19, 3}, {"S.A3", 19, 3},
    {"A.4", 20, kNoChannel},
    {"A.5", 21, 5},
    {"A.6", 22, 6},
    {"A.7", 23, 7},
    {"D.0", 24, 20},
    {"D.1", 25, 21},
    {"D.2", 26, 22},
    {"D.3", 27, 23},
    {"D.4", 28, 24},
    {"D.5", 29, 25},
    {"D.6", 30, 26},
    {"D.7", 31, 27},
};

constexpr const char *kQ74PinFormat = "This command requires the pin number in format PORT.PIN!";

// The download image header after the name, firmware window and speed.
constexpr HeaderByte q74_header_bytes[] = {
    {33, 0xB9}, {52, 0}, {53, 8}, {54, 1}, {64, 1}, {66, 3}, {68, 0}, {69, 0}, {80, 1},
    {81, 0x0F}, {82, 1}, {83, 1}, {84, 1}, {85, 1}, {86, 1}, {87, 1}, {88, 1},
};

// After the firmware window check: the command byte, the slot and the page
// count, 1 ms apart.
constexpr HandshakeByte q74_handshake_bytes[] = {
    {HandshakeByte::Command, 0}, {HandshakeByte::Slot, 1}, {HandshakeByte::PageCount, 1}};
// The byte that ends a firmware check (-f).
constexpr uint8_t kQ74FirmwareQuery = 'd';

inline constexpr ExtendedChip q74 = {
    .front =
        {
            .banner = "\nKORVEL-Q74 (Q77) Compiler\n",
            .scan = &ext_scan_rules,
            .defined_names = q74_defined_names,
            .symbols = q74_symbols.table(q74_symbol_entries),
            .legacy_directive = false,
            .slot_range_message = nullptr,
            .revision_message = nullptr,
            .slot_refusal = q74_slot_refusal,
            .memory_total = 4096,
        },
    .emitter =
        {
            .word_bits = 8,
            .program_last_byte = 4095,
            .tables_last_byte = 4095,
            .hard_stop_byte = 6400,
            .program_last_byte_with_table = 3839,
            .tail_first_bit = 0,
            .tail_mirror_base = 0,
            .program_start_bit = 23,
            // The program's length in bits after the revision byte: its whole
            // bytes in 12 bits, then the bits of its last byte in 3.
            .length_field_bit = 8,
            .length_field_bits = 15,
            .object_bytes = 4096,
            .eeprom_bytes = 256,
            .bit_writer = emit_bit_bytes,
            .tables_bit_writer = emit_bit_bytes,
            .any_bit_writer = emit_any_bit_bytes,
            .token_bits = 6,
            .word_overflow_refusal = "Numbers greater than 65535 not supported!",
            .var_bits = 8,
            .operator_bits = 5,
            .label_bits = 15,
            .gosub_index_bits = 8,
            .last_gosub_index = 255,
            .gosub_limit_refusal = "Only 255 gosub commands allowed!",
            .bracket_first_code = 113,
            .bracket_levels = 8,
            .branch_subcode_bits = 0,
            .var_names = ext::var_names,
            .var_name_count = ext::kVarCodes,
            .unnamed_var_text = "?",
            .word_vars = ext::word_vars,
            .word_var_count = ext::kWordVars,
            .pin_var_count = 32,
            .pin_var_refusal = kQ74PinFormat,
            .pin_checks = nullptr,
            .pin_operand = emit_convar_pin_numbered,
            .numbered_pins = {.count = 32,
                              .range_refusal = kQ74PinFormat,
                              .adc_pins = q74_adc_pins,
                              .adc_pin_count = std::size(q74_adc_pins),
                              .last_channel = 27,
                              .channel_refusal = "Valid ADC channels are 0-27 only!"},
            .check_need_fix = ext::mark_port_b,
            .last_task = 0,
            .task_table = {.always_all = false, .gosub_limit = 255},
            .table_image_bytes = 256,
            .table_copy_base = 3840,
            .sim_source_prefix = "\n#REM\tFrom source:\t",
        },
    .statements =
        {
            .actions = &ext::master_actions,
            .refusals = &ext::master_refusals,
            .sertxd_pin = 20,  // A.4
            .input_first = {20, "Pin A.4 cannot be an input"},
            .servo_last_pin = 7,  // B.7: the port B pins
            .servo_pin_refusal = "Only portB pins can be used with servo!",
            .pwm = q74_statements::pwm,
            .tunes = q74_statements::tunes,
            .tune_count = std::size(q74_statements::tunes),
            .notes = q74_statements::notes,
            .operand_refusals = {},
            .setint_ports_refused = 0,
            .setint_port_refusal = nullptr,
            .hserout_disable_refusal = nullptr,
            .hserin_disable_refusal = nullptr,
            .srlatch = {.first_register = 71, .second_register = 70, .second_recorded = true},
            .store_last_address = 1023,
        },
    .link =
        {
            .memory_with_tables = 4096,
            .header_name = "KORVEL-Q74",
            .firmware_low = 0xB0,
            .firmware_high = 0xBF,
            .header_bytes = q74_header_bytes,
            .header_byte_count = std::size(q74_header_bytes),
            .header_page_count_byte = 82,
            .header_last_page_byte = -1,  // none: the page count is sent whole
            .header_data_flag_byte = 64,
            .header_data_flag2_byte = 88,
            .header_command_byte = 67,
            .header_slot_byte = 68,
            .header_pages_byte = 69,
            .header_table_flag_byte = 85,
            .page_bytes = 256,
            .page_count = 16,
            .counted_word_pairs = 0,
            .binary_image_bytes = 4096,
            .binary_data_bytes = 256,
            .older = {},  // no older part
            .baud = 4800,
            .debug_baud = 9600,
            .command_byte = 0xAA,
            // The slot goes in a byte of its own: slot 1 starts a download
            // with the same command byte.
            .command_byte_slot1 = 0xAA,
            .command_byte_query1 = 0xAA,
            .final_byte = 0x69,
            .debug_frame_length = 77,
            .debug_frame_low = 48,
            .debug_frame_high = 62,
            .handshake_bytes = q74_handshake_bytes,
            .firmware_query_byte = kQ74FirmwareQuery,
            .correct_array = correct_array_extended,
            .firmware_window_check = single_window_firmware_check,
            .after_firmware_byte = after_firmware_byte_extended,
            .download_steps = download_steps_extended,
        },
};
