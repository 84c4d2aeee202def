// Target strings: how tests and scripts name a control on the surface a
// person is looking at (a dialog, or a page with its child panels).
//
//   #ID      the first control with that id
//   KIND:N   the N-th control of a kind, counting from 1 (kinds: edit,
//            combo, list, grid, button, radio, check, group, static, tab)
//   CAPTION  anything else. Compared exactly once every '&' is removed on
//            both sides, it names the first control in template order whose
//            caption it is: a button, radio button, check box or group box
//            is the target itself; a static label names the control right
//            after it among its siblings, whatever that control's kind.
//            Edits, combos and lists are never matched by their content.
//
// Template order is creation order, depth first, each window before its
// children.
#pragma once

#include "platform/simuser/ControlKind.h"
#include "platform/win/Types.h"

#include <string>
#include <string_view>

namespace simuser {

struct ParsedTarget {
    enum class Form { Id, KindIndex, Caption };
    Form form = Form::Caption;
    int number = 0; // the id, or N of KIND:N
    ControlKind kind = ControlKind::Other;
    std::string caption; // without '&'
};

// "#12" and "edit:2" take their special forms only when well formed
// ("#x" or "edit:0" are captions).
ParsedTarget ParseTarget(const std::string& target);

struct TargetLookup {
    win::HWND control; // null when nothing matched
    // When nothing matched, what was found instead ("there are 2 edit
    // controls", "the label ... has no control after it"); may be empty.
    std::string detail;
};

// Looks the target up among the descendants of surface.
TargetLookup FindTarget(win::HWND surface, const std::string& target);

std::string WithoutAmpersands(std::string_view text);

} // namespace simuser
