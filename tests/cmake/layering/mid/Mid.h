/*
 * Declares the value, one above LowValue(), that ChainValue() adds.
 */
#pragma once

int MidValue();
