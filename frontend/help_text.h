// Pieces of the help text (-h, -ha) that more than one generation prints.
#pragma once
#include <array>
#include <cstddef>

namespace help_text {

// Texts as one, at compile time.
template <size_t... N>
constexpr std::array<char, (N + ...) - sizeof...(N) + 1> join(const char (&...texts)[N]) {
  std::array<char, (N + ...) - sizeof...(N) + 1> out{};
  size_t at = 0;
  auto append = [&](const char *text, size_t size) {
    for (size_t i = 0; i + 1 < size; i++) out[at++] = text[i];
  };
  (append(texts, N), ...);
  return out;
}

// "Usage:" up to the port switch.
inline constexpr char kUsage[] =
    "Usage:\n"
    "   ./korvelXXX filename.bas\n\n"
    "Optional switches:\n"
    "   -s           Syntax check only (no download)\n"
    "   -f           Firmware check only (no download)\n"
    "   -cPortName   Assign USB port device (default /dev/tty.usbserial-0000101D)\n"
    "                (alternately use #com directive within program)\n";

// The debug display switches where the display has two halves (-d and -e).
inline constexpr char kDebugTwoHalves[] =
    "   -d           Leave port open for debug display (b0-13)\n"
    "   -dh          Leave port open for debug display (hex mode)\n"
    "   -e           Leave port open for debug display (b14-b27)\n"
    "   -eh          Leave port open for debug display (hex mode)\n";

// The debug display switches where the display is one (-d only).
inline constexpr char kDebugOneDisplay[] =
    "   -d           Leave port open for debug display\n"
    "   -dh          Leave port open for debug display (hex mode)\n";

// The sertxd display, the pass message and help.
inline constexpr char kCommonTail[] =
    "   -t           Leave port open for sertxd display\n"
    "   -th          Leave port open for sertxd display (hex mode)\n"
    "   -ti          Leave port open for sertxd display (int mode)\n"
    "   -p           Add pass message to error report file\n"
    "   -h           Display this help\n\n";

// "Usage:" up to the common switches, where the debug display has -e.
inline constexpr auto kCommon = join(kUsage, kDebugTwoHalves, kCommonTail);

inline constexpr char kAdvancedTitle[] = "Advanced switches:\n";
// The binary file's switch, where the generation writes one.
inline constexpr char kBinarySwitch[] = "   -b           Output the binary file .kvb\n";
// The side files' switches and the line numbering.
inline constexpr char kFileSwitches[] =
    "   -l           Output the line number lookup file .lst\n"
    "   -o           Output the object and eeprom files .obj .eee\n"
    "   -a           Output the simulation file .asm\n"
    "   -m           Output the simulation file .sim\n"
    "   -i           Use 0 indexed line numbers instead of 1\n\n";

// The advanced switches (-ha) where the binary file exists.
inline constexpr auto kAdvanced = join(kAdvancedTitle, kBinarySwitch, kFileSwitches);

// The advanced -g switch of the generation that has it.
inline constexpr char kGSwitch[] = "   -g           Start the simulation mode program\n\n";

}  // namespace help_text
