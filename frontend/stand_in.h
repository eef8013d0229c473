// The end of a run that reaches a statement routine its build has not got:
// the routines of the forms a master refuses are stand-ins that call this,
// so a chip that lifts a refusal without giving the form a routine of its
// own ends with an internal error that names the statement, and no program
// is ever compiled with a statement missing.
#pragma once

// Ends the run naming the statement.
[[noreturn]] void not_built(const char *statement);
