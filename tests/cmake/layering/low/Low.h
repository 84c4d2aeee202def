/*
 * Declares the integer that MidValue() and ChainValue() build on.
 */
#pragma once

int LowValue();
