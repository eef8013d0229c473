// Pin, timing and power commands.
#pragma once

struct node;
