/*
 * Words one change of an audit record as text for a person. ChangeLine takes the caption from
 * ChangeCaption and appends the old and new values worded by ValueText. Both helpers read the JSON
 * through Member, which gives an empty string for a member that is absent or not text, so such a
 * record is still worded.
 */
#include "editor/report/ChangeWording.h"

#include "host/records/MethodFields.h"

namespace report {
namespace {

std::string Member(const records::Json& change, const char* key) {
    const auto found = change.find(key);
    return found != change.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// A value as the record words it; a text in quotes with its own line
// breaks.
std::string ValueText(const records::Json& change, const char* value, const char* text) {
    // Only a JSON string is quoted here. A number, a null or an absent member falls through to the
    // record's own wording, and to "?" when that is empty too.
    const auto found = change.find(value);
    if (found != change.end() && found->is_string()) {
        std::string shown = found->get<std::string>();
        std::string out = "\"";
        for (std::size_t i = 0; i < shown.size(); ++i) {
            if (shown[i] == '\r' && i + 1 < shown.size() && shown[i + 1] == '\n') {
                continue; // "\r\n" is one line break
            }
            out += shown[i] == '\r' ? '\n' : shown[i];
        }
        return out + "\"";
    }
    const std::string worded = Member(change, text);
    return worded.empty() ? "?" : worded;
}

} // namespace

std::string ChangeCaption(const records::Json& change) {
    const std::string caption = Member(change, "caption");
    const std::string path = Member(change, "path");
    const records::UnlabelledField* field = records::FindUnlabelledField(path);
    if (field == nullptr) {
        return caption.empty() ? path : caption;
    }
    if (field->m_szPage != nullptr && (caption.empty() || caption == path)) {
        return std::string(field->m_szPage) + " / " + field->m_szLabel;
    }
    // A row's field: "Events / Row 2 (1 min) / action" names it by its key.
    const std::string key = path.substr(path.find_last_of('.') + 1);
    // For the key "action" the tail is " / action", and the label replaces it at the end of the
    // caption. A path without a dot is its own key, because npos + 1 wraps to 0.
    const std::string tail = " / " + key;
    if (caption.size() > tail.size() &&
        caption.compare(caption.size() - tail.size(), tail.size(), tail) == 0) {
        return caption.substr(0, caption.size() - tail.size()) + " / " + field->m_szLabel;
    }
    return caption.empty() ? path : caption;
}

std::string ChangeLine(const records::Json& change) {
    std::string line = ChangeCaption(change) + ": ";
    // An absent member reads as null, like a stored null.
    const bool before = !change.value("before", records::Json()).is_null();
    const bool after = !change.value("after", records::Json()).is_null();
    if (!before || !after) {
        return line + ValueText(change, "after", "afterText"); // "added", "removed"
    }
    return line + ValueText(change, "before", "beforeText") + " -> " +
           ValueText(change, "after", "afterText");
}

} // namespace report
