// Sound, PWM and servo commands.
#pragma once

struct node;
