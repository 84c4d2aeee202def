/*
 * Answers the constant 3 and calls nothing else for it.
 */
#include "outer/Outer.h"

int OuterValue() {
    return 3;
}
