// The search buttons of the three game screens: each press reads the drawn-numbers field,
// runs its one search and appends what it found, or its none text, to the results field.
#pragma once

#include <string>

#include "draw_lines.h"

// 1-11, 16, 41, 42 (Multi Multi), 20-24 (Mini Lotto), 30-35 (Lotto); any other id does nothing.
void SearchCommand(int command);

// The draws of the drawn-numbers field, of which at most readCount - 1 characters are read.
DrawLineList ReadDrawLines(int readCount);

// The field text cut into its lines at LF, empty lines left out; a CR before an LF stays.
DrawLineList SplitIntoDrawLines(const std::string& text);

// Appends the block to the results field, on a new line when the field holds text.
void AppendToResults(const std::string& block);
