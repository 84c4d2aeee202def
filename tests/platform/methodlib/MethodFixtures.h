// A method with every section away from its defaults, for the method tests.
#pragma once

#include "platform/methodlib/CLumoraM48Method.h"

// Every field differs from its default; floats include values that are not
// exact in decimal (0.1f and the like), so a round trip must be bit-exact.
CLumoraM48Method MakePopulatedMethod();
