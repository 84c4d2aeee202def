/*
 * Derives its value from LowValue(), staying one above it.
 */
#include "mid/Mid.h"

#include "low/Low.h"

int MidValue() {
    return LowValue() + 1;
}
