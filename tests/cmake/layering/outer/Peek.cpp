/*
 * Passes on InnerValue() unchanged, so PeekValue() is 4 too.
 */
#include "outer/inner/Inner.h"

int PeekValue() {
    return InnerValue();
}
