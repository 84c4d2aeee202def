// Vial references: where the autosampler finds a sample.
//
// Syntax:  PLATE:ROW,COLUMN     for example "1:A,1" or "4:p,24"
//   PLATE   the bed position, 1 to 4
//   ROW     one letter, A to P, either case
//   COLUMN  1 to 24
// Blanks may stand before and after each part; the numbers are plain
// decimal digits (a leading zero is allowed).
//
// IsValidVialReference answers nonzero when the text is a vial reference,
// with reason kVialReferenceValid and an empty message. Otherwise it
// answers 0, reason says what is wrong (the first problem found, in the
// order of the codes) and message says it in words a person can read.
#pragma once

#include <string>

inline constexpr int kVialReferenceValid = 0;
inline constexpr int kVialReferenceEmpty = 1;  // nothing but blanks
inline constexpr int kVialReferenceSyntax = 2; // not PLATE:ROW,COLUMN
inline constexpr int kVialReferencePlate = 3;  // plate outside 1 to 4
inline constexpr int kVialReferenceRow = 4;    // row outside A to P
inline constexpr int kVialReferenceColumn = 5; // column outside 1 to 24

inline constexpr int kVialPlateMax = 4;
inline constexpr char kVialRowMax = 'P';
inline constexpr int kVialColumnMax = 24;

int IsValidVialReference(const std::string& text, int& reason, std::string& message);
