// What the host finds in the loaded library by name to see what a person is
// editing, before it is stored: the working timetable of a timetable page
// and the method as a save would make it now.
//
// A page is named by its window. The timetable pages and their kinds:
//   1 the pump's gradient timetable ("Gradient"),
//   2 the first-dimension step table of a comprehensive step method
//     ("1D Gradient"; step k is the entry at time k - 1),
//   3 the first-dimension gradient of a comprehensive sampling method
//     ("1D Sampling Gradient"),
//   4 a second-dimension table ("2D-n", or "P84"; %E in the A field, %F in
//     the B field), whose table number is n.
#pragma once

#include "platform/win/Types.h"

class CGradientTable;
class CLumoraM48Method;

namespace pagetimetable {
inline constexpr int kGradient = 1;
inline constexpr int kSteps = 2;
inline constexpr int kSamplingGradient = 3;
inline constexpr int kSecondDimension = 4;
} // namespace pagetimetable

extern "C" {
// The working copy of the page's timetable, its kind and its table number
// (n for the page of table 2D-n, 0 for the other kinds). Answers 1 when the
// page is a timetable page that has its window; 0, leaving the outputs
// alone, when a pointer is null or the window is no such page.
int GetLumoraM48PageTimetable(win::HWND page, CGradientTable* rows, int* kind, int* tableNumber);

// The method of the page's document as the person has it now: the method
// as stored, with the working copy of the active page of the page's view
// (a timetable page; the one a save would store first) put into it as
// that page stores it. Answers 1 when made; 0, leaving the output alone,
// when the pointer is null or the window is no page of a method view.
int GetLumoraM48WorkingMethod(win::HWND page, CLumoraM48Method* method);
}
