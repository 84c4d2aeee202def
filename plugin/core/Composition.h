// The share of solvent line A in a first-dimension composition: never
// typed, it is what B, C and D leave of 100 %.
#pragma once

// 100 - B - C - D, and 0.0 when that is negative.
inline float RemainingPercentA(float b, float c, float d) {
    const float a = 100.0f - b - c - d;
    return a < 0.0f ? 0.0f : a;
}
