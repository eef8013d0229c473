// State of the statement compiler shared with the wrap-up and the link.
#include "grammar/state.h"

int next_gosub = 1;
int32_t Gosubs[256];
int ongosub_idx = 0;
int saveline = 0;
int64_t firmware_lineno = 0;
uint8_t firmware_col = 0;

int use_interrupt = 0;
int use_start[8];

int use_setfreq = 9999;
int use_disabletime = 9999;
int use_servocmd = 9999;

int current_line = 0;
int current_cmd = 0;

int useq55 = 0;

int if_idx = 0;
int endif_idx = 0;
std::vector<endif_entry> endif_array(1);
int loop_idx = 0;
std::vector<node *> loop_stack;
int do_idx = 0;
int exit_idx = 0;
std::vector<exit_entry> exit_array(1);

int table_used = 0;
int next_table = 0;
int next_ee2 = 0;
