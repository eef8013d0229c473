// Analogue and sensor commands.
#pragma once

struct node;
