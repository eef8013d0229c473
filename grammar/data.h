// Data directives, tables and stacks.
#pragma once

struct node;
