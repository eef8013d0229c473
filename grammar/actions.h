// Statement actions of the multitasking generation, called from the grammar.
#pragma once
#include "frontend/node.h"
#include "frontend/symdef.h"
