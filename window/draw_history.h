// The draw-history files: "Wczytaj" shows the last N draws of its game's file, the dates in
// one field and the drawn numbers in the other, line by line in step.
#pragma once

#include <string>
#include <vector>

#include <windows.h>

// The history files, by their names relative to the current folder.
extern const char kMultiMultiHistoryFile[];
extern const char kLottoHistoryFile[];
extern const char kMiniLottoHistoryFile[];

// The lines of the file read by the latest load, in file order, without their line breaks.
extern std::vector<std::string> allLines;
extern int totalLines;

// Every line of a history file, as "Wczytaj" reads it, without its line break. A read error
// ends the reading: the lines are then those read before it.
enum class HistoryRead { unopened, cutShort, whole };
HistoryRead ReadHistoryLines(const char* fileName, std::vector<std::string>& lines);

// Where a line's drawn numbers begin: after its second space; npos for a line with fewer spaces,
// which holds no draw.
std::size_t DrawnNumbersStart(const std::string& line);

// 13 (Multi Multi), 25 (Mini Lotto), 36 (Lotto); the window owns the message box.
void LoadDrawHistory(HWND window, int command);
