// for/next, do/loop and exit.
#pragma once

struct node;
