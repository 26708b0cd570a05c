// The search buttons of the three game screens: each press reads the drawn-numbers field,
// runs its one search and appends what it found, or its none text, to the results field.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <windows.h>

#include "draw_lines.h"

// 1-11, 16, 41, 42 (Multi Multi), 20-24 (Mini Lotto), 30-35 (Lotto); any other id does nothing.
// A press appends every set its search returns; a list that the find-all search cut at its
// cap (kFindAllRowCap) ends with the line "Lista przerwana po 2000000 zestawach.". A block that
// the results field cannot take is refused with a message box owned by window.
void SearchCommand(HWND window, int command);

// The block that the command's press appends for these draws.
std::string SearchBlock(int command, const DrawLineList& lines);

// The draws of the drawn-numbers field, of which at most readCount - 1 characters are read.
DrawLineList ReadDrawLines(int readCount);

// The field text cut into its lines at LF, empty lines left out; a CR before an LF stays.
DrawLineList SplitIntoDrawLines(const std::string& text);

// Appends the block to the results field, on a new line when the field holds text. Returns
// false, the field unchanged, when the text would pass the field's bound. The block is taken
// by value so that it can be let go before the field copies the new text.
bool AppendToResults(std::string block);

// A row's printf-style format of one set, read once: the literal text before each "%d" (or
// "% d", the blank flag) and after the last.
struct SetFormat {
    struct Conversion {
        std::string before;
        bool blank;  // a blank before a number that is not negative
    };
    std::vector<Conversion> conversions;
    std::string after;
    std::size_t longest = 0;  // the most characters one set can take
};
SetFormat ParseSetFormat(const char* format);

// Appends the set as sprintf prints it by the format; a conversion past the set's size prints 0.
void AppendSet(std::string& text, const SetFormat& format, const Number* set, std::size_t size);

// The format of one set of every search button.
std::vector<const char*> SetFormats();
