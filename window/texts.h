// The texts of the two panes, code page 1250 at run time, lines broken by CR LF.
#pragma once

// What the window shows at start, until the user prepares a search.
extern const char kStartText[];

// How to use the program and what the sets it finds are worth; scrolls in its pane.
extern const char kHelpText[];
