/*
 * Parses JSON text into values, lays values out as readable text and writes single floats.
 * ParseJson turns the library's exceptions into a failure status. JsonText runs the recursive
 * Write, which decides the line breaks and leaves keys, plain values and empty containers to Dump.
 */
#include "host/records/Json.h"

#include <charconv>
#include <system_error>

namespace records {

base::Result<Json> ParseJson(const std::string& text) {
    try {
        return Json::parse(text);
    } catch (const Json::exception& e) {
        // "[json.exception.parse_error.101] parse error at line 1, ...": the
        // reader wants the part after the library's tag.
        const std::string what = e.what();
        const std::size_t tag = what.find("] ");
        return base::Status::Failure("not valid JSON: " +
                                     (tag == std::string::npos ? what : what.substr(tag + 2)));
    }
}

namespace {

bool IsPlain(const Json& value) {
    return !value.is_object() && !value.is_array();
}

std::string Dump(const Json& value) {
    // The indent of -1 keeps everything on one line, and the replace handler puts a substitute
    // character for bytes that are not UTF-8, where the default would throw.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Only the lines after the first get an indentation here, since the caller has already placed the
// start of the value.
void Write(const Json& value, const std::string& indent, std::string& text) {
    const std::string inner = indent + "  ";
    if (value.is_object() && !value.empty()) {
        text += "{\n";
        bool first = true;
        for (const auto& item : value.items()) {
            text += first ? "" : ",\n";
            first = false;
            text += inner + Dump(Json(item.key())) + ": ";
            Write(item.value(), inner, text);
        }
        text += "\n" + indent + "}";
        return;
    }
    if (value.is_array() && !value.empty()) {
        // One nested element spreads the whole array: [1, 2] stays on one line, while [1, [2]]
        // gets a line for each outer element.
        bool plain = true;
        for (const Json& element : value) {
            plain = plain && IsPlain(element);
        }
        text += "[";
        bool first = true;
        for (const Json& element : value) {
            text += first ? "" : ",";
            first = false;
            if (plain) {
                text += text.back() == '[' ? "" : " ";
                text += Dump(element);
            } else {
                text += "\n" + inner;
                Write(element, inner, text);
            }
        }
        text += plain ? "]" : "\n" + indent + "]";
        return;
    }
    text += Dump(value);
}

} // namespace

std::string JsonText(const Json& value) {
    std::string text;
    Write(value, "", text);
    return text + "\n";
}

std::string FloatText(float value) {
    char buffer[32];
    const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (result.ec != std::errc()) {
        return "?";
    }
    // to_chars writes no terminating null, so the text ends at result.ptr.
    return std::string(buffer, result.ptr);
}

} // namespace records
