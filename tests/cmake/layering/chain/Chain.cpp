/*
 * Adds MidValue() and LowValue(), so the low value counts twice.
 */
#include "mid/Mid.h"

#include "low/Low.h"

int ChainValue() {
    return MidValue() + LowValue();
}
