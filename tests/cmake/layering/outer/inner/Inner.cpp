/*
 * Supplies the constant 4, which PeekValue() hands on as is.
 */
#include "outer/inner/Inner.h"

int InnerValue() {
    return 4;
}
