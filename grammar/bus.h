// Bus commands: i2c, one-wire, spi, shift, uni.
#pragma once

struct node;
