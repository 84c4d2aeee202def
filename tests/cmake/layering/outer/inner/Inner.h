/*
 * Declares the integer function that PeekValue() gets its result from.
 */
#pragma once

int InnerValue();
