// The chip double: plays the chip's side of the serial protocol on a
// pseudo-terminal, driven by a small script, and records every byte it receives.
//
// Script: steps separated by ';', run in order; words separated by blanks.
//   open                 wait until the program opens the port (it discards
//                        the port's input then) and 30 ms pass without another
//                        discard (for a later discard, see "taken" below)
//   send HH HH ...       send the bytes (hex)
//   frame N [at=P] HH ...
//                        send a debug frame: 'Z', then N bytes, all 0 but
//                        the bytes given, which stand from position P (0:
//                        the first byte after the 'Z') on
//   sleep MS             wait MS milliseconds
//   echo [after=N] [corrupt=I:HH] [mute=I] [baud=B]
//                        from now on echo every byte received, except the first
//                        N (the command and page count bytes); echo number I
//                        (0-based) is answered with HH instead; from echo
//                        number I on nothing is echoed (mute); with baud, each
//                        echo leaves only when a line at B baud would have
//                        carried the byte in and the echo out (10 bits each:
//                        start bit, 8 data bits, stop bit), every byte received
//                        taking its turn on the line in
//   noecho               stop echoing
//   wait N               wait until N bytes have been received in all
//   taken                wait until the program has taken every byte sent so
//                        far: read it, or discarded it while it set up the
//                        port (nothing waits on its side of the port)
//   hangup               close the pseudo-terminal (the program's port fails)
// The debug display of a part with a speed of its own discards its input a
// second time once it has switched to that speed, however long after the
// first: "open; send 11; taken; ..." sends what follows only after that (the
// display ignores the byte 0x11 before a frame), and the "open:" line of the
// settings record shows the port as the program left it after its last
// discard before it wrote a byte. A script that ends with "taken" is done
// only once the program has read every byte.
// A break cannot be seen through a pseudo-terminal, so the double answers the
// handshake when the port is opened: "open; send A5 DA; echo after=2" is a Q55
// part that accepts a download (the program reads the 0xA5 while its break is
// on and the firmware byte after it). A part of the extended generation takes
// three bytes before the first echoed one (command, slot and page count):
// "open; send A5 B0; echo after=3" is a Q74 part; its firmware check ends with
// the byte 'd' (0x64), which the double records, and its debug frames are
// "frame 77 at=48 ..." (b0 at position 48).
// A part of the legacy generation takes the command byte alone before the
// first echoed byte: "open; send A5 9A; echo after=1" is a Q33 part; its
// firmware check sends nothing after the handshake, its debug frames are
// "frame 33 at=18 ..." (b0 at position 18), and the speed that #freq chose
// shows in the "open:" line of the settings record. The faults are those of
// the other parts: "echo after=1 corrupt=2:55" (a wrong echo of the image's
// byte 2), "echo after=1 mute=7" (echoes stop at byte 7), "open" alone (no
// answer), "open; send A5" (no firmware byte).
// When every step has run the double prints "done" on its standard output; it
// keeps echoing until it is terminated.
//
// With baud, it can record (in a third file) the number of echoes it paced and
// the time from the first paced byte's start on the line to the moment the
// last paced echo left: "echoes N seconds S". A host that sends each byte the
// moment the echo before it is in takes N x 20 bits at B baud.
// That file, paced echoes or not, also holds a line "held S" for each time
// the program had the port: the seconds from before its opening discard to
// the moment the double saw the port's settings put back (the program's
// close). The double can only see these events late, so S is never shorter
// than the time the program held the port, whatever the load of the machine.
//
// It also records the port's settings, one line each, as describe_settings
// writes them: "before: ..." as the double leaves the port for the program
// (line editing, signals, output processing, flow control on, 2400 baud,
// echo off), "open: ..." at each open step (what the program applied), and
// when it is terminated "after: restored" when the settings are those of
// before again, else "after: ...".
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct EchoMode {
  bool on = false;
  long after = 0;
  long corrupt_at = -1;
  uint8_t corrupt_to = 0;
  long mute_from = -1;
  long baud = 0;  // 0: echo at once
};

struct ScriptStep {
  enum Kind { Open, Send, Sleep, Echo, NoEcho, Wait, Taken, Hangup } kind = Open;
  std::vector<uint8_t> bytes;  // Send
  long value = 0;              // Sleep (ms), Wait (bytes)
  EchoMode echo;               // Echo
};

// Parses a script; on a mistake returns false with a message in *error.
bool parse_chip_script(const std::string &text, std::vector<ScriptStep> *steps, std::string *error);

struct termios;
// The settings that matter to the link, as words: the speeds, then each flag
// by name with '-' when it is off, the character size, and the read minimum
// and time-out, for example "ospeed 4800 ispeed 4800 -icanon ... cs8 ... min 0 time 0".
std::string describe_settings(const struct termios &io);
// Every flag, speed and control character alike.
bool same_settings(const struct termios &a, const struct termios &b);
