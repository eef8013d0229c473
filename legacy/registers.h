// Small commands that several legacy statements are written with: the
// register read (token 2) and write (token 3), each followed by the register
// address as a constant operand, and token 7, whose first operand field
// selects its function (a constant sub-code).
#pragma once
#include <cstdint>
#include <initializer_list>

#include "emitter/chain.h"

struct node;

namespace leg {

constexpr int kRegisterReadCode = stmt::command_code(2);
constexpr int kRegisterWriteCode = stmt::command_code(3);
constexpr int kSelectedCode = stmt::command_code(7);

// Sub-codes of token 7 (the master's; a chip's own for those of its
// profile's escape codes).
constexpr int kSerrxdFunction = 128;
constexpr int kHpwmFunction = 129;
constexpr int kPortCRegisters = 130;  // portc, dirsc, trisc
constexpr int kCountFunction = 131;
constexpr int kPwmoutFunction = 132;
constexpr int kPortCPin = 133;  // high portc, low portc
constexpr int kSetfreqFunction = 134;
constexpr int kPortCTest = 135;  // if and elseif on port C (the master's part), in place of the condition's token
constexpr int kPlayFunction = 144;  // a tune of the chip's own
constexpr int kTuneFunction = 145;  // a tune written out
constexpr int kSertxdFunction = 146;
constexpr int kReadtemp12Function = 147;
constexpr int kInfraoutFunction = 148;
constexpr int kInfrain2Function = 149;
constexpr int kReadowsnFunction = 150;
constexpr int kReadtempFunction = 151;

// Register read through the keyword (its line recorded, the node consumed):
// 2 · C(reg) · the variable's code (the variable consumed).
void register_read(node *keyword, int reg, node *var);
// Register write through the keyword: 3 · C(reg) · the value's operand field.
void register_write(node *keyword, int reg, const stmt::Operand &value);
// Token 7 through the keyword and its function's constant operand field.
void selected_command(node *keyword, int function);
// The same as a further command of a statement, recording `line`.
void selected_command_at(int64_t line, int function);
// Token 7 through the keyword and its function, then each operand's field.
void selected_operands(node *keyword, int function, std::initializer_list<node *> operands);

}  // namespace leg
