// Conditions, if/elseif/else/endif blocks and select/case.
#pragma once

struct node;
