/*
 * Declares a parameterless function that yields a fixed integer, 3.
 */
#pragma once

int OuterValue();
