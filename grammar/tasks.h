// Tasks and interrupts.
#pragma once

struct node;
