// What the two players print after each step of the scenario, in one form: each player only
// gathers the window's state its own way.
#pragma once

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "text_lines.h"

namespace scenario {

struct ControlState {
    std::string className;  // the platform's spelling; printed in capitals
    int id;
    std::string text;       // code page 1250
    bool visible, enabled;
    bool readOnly;          // an edit control's ES_READONLY
    int x, y, width, height;  // client coordinates of the main window
};


// The four fields, in the order printed.
inline const int kFieldIds[] = {51, 401, 53, 54};

// Texts stay byte for byte (code page 1250); only line breaks, quotes and control bytes are
// escaped, so that every text is one line.
inline std::string Quote(const std::string& text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c == '\r') out += "\\r";
        else if (c == '\n') out += "\\n";
        else if (c == '"' || c == '\\') out += std::string("\\") + static_cast<char>(c);
        else if (c < 0x20) {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
        } else out += static_cast<char>(c);
    }
    return out + "\"";
}

inline std::uint64_t Fnv1a(const std::string& text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
    return hash;
}

// A long text is told by its length, line count, hash and its first and last non-empty lines.
inline std::string Show(const std::string& text) {
    constexpr std::size_t kShort = 120;
    if (text.size() <= kShort) return Quote(text);
    std::vector<std::string> lines = Lines(text);
    std::string first, last;
    for (const std::string& line : lines) {
        if (line.empty()) continue;
        if (first.empty()) first = line;
        last = line;
    }
    char hash[17];
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(Fnv1a(text)));
    std::string summary = std::to_string(text.size()) + " bytes, " + std::to_string(lines.size()) +
                          " lines, hash " + hash + ", ";
    return summary + Quote(first.substr(0, kShort)) + " ... " + Quote(last.substr(0, kShort));
}

inline std::string Upper(const std::string& text) {
    std::string upper;
    for (char c : text) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

// Controls with an id are known by it; the labels and the panes (id 0) by their class and
// their place among the id-0 controls of that class.
inline std::vector<std::string> Keys(const std::vector<ControlState>& controls) {
    std::vector<std::string> keys;
    std::map<std::string, int> unnamed;
    for (const ControlState& c : controls) {
        std::string upper = Upper(c.className);
        keys.push_back(c.id != 0 ? std::to_string(c.id) : upper + "#" + std::to_string(++unnamed[upper]));
    }
    return keys;
}

// Every control with its class, place, size, read-only flag and text, in the order of the
// window's children.
inline std::string DescribeAll(const std::vector<ControlState>& controls) {
    std::string out;
    std::vector<std::string> keys = Keys(controls);
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const ControlState& c = controls[i];
        char place[64];
        std::snprintf(place, sizeof place, " at %d,%d %dx%d%s ", c.x, c.y, c.width, c.height,
                      c.readOnly ? " read-only" : "");
        out += "control " + keys[i] + " " + Upper(c.className) + place + Show(c.text) + "\n";
    }
    return out;
}

// What a step brought up, one line each: a message box, or a file dialog and its answer.
inline std::string BoxEvent(const std::string& caption, const std::string& text) {
    return "box " + Quote(caption) + " " + Quote(text) + "\n";
}

inline std::string FileDialogEvent(const std::string& answer) { return "file dialog answered " + Quote(answer) + "\n"; }

// What the step brought up, the four fields' texts, and which controls are shown and which
// disabled.
inline std::string Describe(const std::vector<ControlState>& controls, const std::vector<std::string>& events) {
    std::string out;
    for (const std::string& event : events) out += event;
    for (int id : kFieldIds) {
        for (const ControlState& c : controls) {
            if (c.id == id) out += "field " + std::to_string(id) + " " + Show(c.text) + "\n";
        }
    }
    std::vector<std::string> keys = Keys(controls);
    std::string shown = "shown", disabled = "disabled";
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controls[i].visible) shown += " " + keys[i];
        if (!controls[i].enabled) disabled += " " + keys[i];
    }
    return out + shown + "\n" + disabled + "\n";
}

}  // namespace scenario
