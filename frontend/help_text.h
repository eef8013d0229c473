// Pieces of the help text (-h, -ha) that more than one generation prints.
#pragma once
#include <array>
#include <cstddef>

namespace help_text {

// "Usage:" up to the common switches, where the debug display has -e.
inline constexpr char kCommon[] =
    "Usage:\n"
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
    "   -h           Display this help\n\n";

// The advanced switches (-ha) where the binary file exists.
inline constexpr char kAdvanced[] =
    "Advanced switches:\n"
    "   -b           Output the binary file .kvb\n"
    "   -l           Output the line number lookup file .lst\n"
    "   -o           Output the object and eeprom files .obj .eee\n"
    "   -a           Output the simulation file .asm\n"
    "   -m           Output the simulation file .sim\n"
    "   -i           Use 0 indexed line numbers instead of 1\n\n";

// The advanced -g switch of the generation that has it.
inline constexpr char kGSwitch[] = "   -g           Start the simulation mode program\n\n";

// Two texts as one, at compile time.
template <size_t A, size_t B>
constexpr std::array<char, A + B - 1> join(const char (&a)[A], const char (&b)[B]) {
  std::array<char, A + B - 1> out{};
  for (size_t i = 0; i + 1 < A; i++) out[i] = a[i];
  for (size_t i = 0; i < B; i++) out[A - 1 + i] = b[i];
  return out;
}

}  // namespace help_text
