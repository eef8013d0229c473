// Bracketed expressions (lett).
#pragma once

struct node;
