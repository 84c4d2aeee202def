// The controls of the gradient timetable page, for its own template and for
// the templates of pages derived from it, which add their fields after these.
#pragma once

#include "platform/afx/DialogTemplate.h"

#include <string>
#include <vector>

// The entry form, the list (its label captioned listCaption) and the ADD,
// DELETE and CLEAR buttons, each label right before its field. They fill
// the area 0, 0 to 420, 260.
std::vector<afx::ControlTemplate> GradientPageControls(const std::string& listCaption);
