// Small pieces the mode loops share.
#pragma once

#include <cstdint>

// Black frames for `ms` milliseconds of the tick counter; false when the program must end.
bool ShowBlackFor(uint32_t ms);
