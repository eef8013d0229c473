// Conversions, swap, random, lookup/lookdown and bit operations.
#pragma once

struct node;
