// Scanner actions for number and string constants.
#pragma once

int const_n(const char *text, int base);
void begin_string_const();
void more_string_const();
int end_string_const();
