// Memory access commands.
#pragma once

struct node;
