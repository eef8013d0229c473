// Serial, infrared, keyboard and radio commands, debug.
#pragma once

struct node;
