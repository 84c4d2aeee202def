/*
 * Turns a target string into one control of a surface. FindTarget takes one snapshot of the
 * surface's descendants, ParseTarget decides which of three forms the string has, and one finder
 * per form walks the snapshot in order and stops at its first match. A string that fails a special
 * form's checks falls through to the caption search, so ParseTarget itself never fails. A failed
 * lookup comes back as a null control, with a detail where there is something to tell.
 */
#include "platform/simuser/Target.h"

#include "platform/win/Window.h"

#include <charconv>
#include <cstddef>
#include <vector>

namespace simuser {
namespace {

// A whole decimal number, optionally negative; nothing else.
bool ParseWholeNumber(std::string_view text, int& out) {
    if (text.empty()) {
        return false;
    }
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // Both checks are needed: "12x" converts to 12 but stops before the x, and a number too large
    // for an int sets ec. The first case has already written out, so callers must heed the result.
    return ec == std::errc() && ptr == end;
}

win::HWND NextSibling(win::HWND hwnd) {
    const std::vector<win::HWND> siblings = win::GetChildren(win::GetParent(hwnd));
    for (std::size_t i = 0; i + 1 < siblings.size(); ++i) {
        if (siblings[i] == hwnd) {
            return siblings[i + 1];
        }
    }
    return win::kNoWindow;
}

bool IsCaptioned(ControlKind kind) {
    return kind == ControlKind::Button || kind == ControlKind::Radio ||
           kind == ControlKind::Check || kind == ControlKind::Group || kind == ControlKind::Lamp;
}

TargetLookup FindById(const std::vector<win::HWND>& controls, int id) {
    for (win::HWND hwnd : controls) {
        if (win::GetDlgCtrlID(hwnd) == id) {
            return {hwnd, {}};
        }
    }
    return {};
}

TargetLookup FindByKind(const std::vector<win::HWND>& controls, ControlKind kind, int n) {
    int seen = 0;
    for (win::HWND hwnd : controls) {
        // The kind test comes first, so seen counts this kind alone. When n is 3 and there are two
        // edits, the loop ends with seen at 2, which the message below reports.
        if (KindOf(hwnd) == kind && ++seen == n) {
            return {hwnd, {}};
        }
    }
    const std::string name(KindName(kind));
    if (seen == 0) {
        return {win::kNoWindow, "there is no " + name + " control"};
    }
    return {win::kNoWindow, "there " + std::string(seen == 1 ? "is " : "are ") +
                                std::to_string(seen) + " " + name + " control" +
                                (seen == 1 ? "" : "s")};
}

TargetLookup FindByCaption(const std::vector<win::HWND>& controls, const std::string& caption) {
    // A target of only '&' arrives here empty; without this check it would match a control that
    // has no text.
    if (caption.empty()) {
        return {win::kNoWindow, "an empty caption names no control"};
    }
    std::string detail;
    for (win::HWND hwnd : controls) {
        const ControlKind kind = KindOf(hwnd);
        if (kind != ControlKind::Static && !IsCaptioned(kind)) {
            continue;
        }
        if (WithoutAmpersands(win::GetWindowText(hwnd)) != caption) {
            continue;
        }
        if (IsCaptioned(kind)) {
            return {hwnd, {}};
        }
        // A label at the end of its siblings doesn't end the search: a later control with the same
        // caption can still match, and detail keeps the message in case none does.
        if (const win::HWND next = NextSibling(hwnd)) {
            return {next, {}};
        }
        if (detail.empty()) {
            detail = "the label \"" + caption + "\" has no control after it";
        }
    }
    return {win::kNoWindow, detail};
}

} // namespace

std::string WithoutAmpersands(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c != '&') {
            out += c;
        }
    }
    return out;
}

ParsedTarget ParseTarget(const std::string& target) {
    ParsedTarget parsed;
    if (target.size() > 1 && target[0] == '#' &&
        ParseWholeNumber(std::string_view(target).substr(1), parsed.number)) {
        parsed.form = ParsedTarget::Form::Id;
        return parsed;
    }
    // The first colon splits the string, so "edit:2" gives edit and 2, while "edit:2:3" leaves
    // "2:3", which isn't a whole number, and becomes a caption.
    if (const std::size_t colon = target.find(':'); colon != std::string::npos) {
        const std::string_view view(target);
        const auto kind = KindFromName(view.substr(0, colon));
        int n = 0;
        const std::string_view digits = view.substr(colon + 1);
        if (kind && !digits.empty() && digits[0] != '-' && ParseWholeNumber(digits, n) && n >= 1) {
            parsed.form = ParsedTarget::Form::KindIndex;
            parsed.kind = *kind;
            parsed.number = n;
            return parsed;
        }
    }
    parsed.caption = WithoutAmpersands(target);
    return parsed;
}

TargetLookup FindTarget(win::HWND surface, const std::string& target) {
    const std::vector<win::HWND> controls = win::GetDescendants(surface);
    const ParsedTarget parsed = ParseTarget(target);
    switch (parsed.form) {
    case ParsedTarget::Form::Id:
        return FindById(controls, parsed.number);
    case ParsedTarget::Form::KindIndex:
        return FindByKind(controls, parsed.kind, parsed.number);
    case ParsedTarget::Form::Caption:
        break;
    }
    return FindByCaption(controls, parsed.caption);
}

} // namespace simuser
