// Part names of firmware identification bytes, the same in every build: the
// high nibble selects the row, a low nibble from 10 on the second name.
#include "link/protocol.h"

namespace {

const char *const kNames[16][2] = {
    {"UNKNOWN", "UNKNOWN"},
    {"UNKNOWN", "KORVEL-Q52"},
    {"KORVEL-Q34", "KORVEL-Q54"},
    {"KORVEL-Q39", "KORVEL-Q38"},
    {"KORVEL-Q31", "KORVEL-Q51"},
    {"KORVEL-Q35", "KORVEL-Q36"},
    {"KORVEL-Q40", "KORVEL-Q53"},
    {"KORVEL-Q41", "KORVEL-Q42"},
    {"KORVEL-Q37", "KORVEL-Q56"},
    {"KORVEL-Q32", "KORVEL-Q33"},
    {"KORVEL-Q73 (Q76)", "KORVEL-Q75 (Q78)"},
    {"KORVEL-Q74 (Q77)", "KORVEL-Q74 (Q77)"},
    {"KORVEL-Q72", "UNKNOWN"},
    {"UNKNOWN", "KORVEL-Q55"},
    {"UNKNOWN", "UNKNOWN"},
    {"UNKNOWN", "UNKNOWN"},
};

}  // namespace

const char *lookUpFirware(uint8_t firm) { return kNames[firm >> 4][(firm & 0x0F) >= 10 ? 1 : 0]; }
