#include "draw_history.h"

#include <climits>
#include <cstring>

#include "controls.h"

const char kMultiMultiHistoryFile[] = "Multi Multi wyniki losowań.txt";
const char kLottoHistoryFile[] = "Lotto wyniki losowań.txt";
const char kMiniLottoHistoryFile[] = "Mini Lotto wyniki losowań.txt";

std::vector<std::string> allLines;
int totalLines = 0;

namespace {

struct HistoryRow {
    int command;
    const char* fileName;
    Controls enablesFirst;
    Controls disablesFirst;
    Controls enablesAfterShowing;
};

const HistoryRow kHistoryRows[] = {
    {13, kMultiMultiHistoryFile, {}, {&hPrzycisk15}, {}},
    {25, kMiniLottoHistoryFile,
     {&hPrzycisk20, &hPrzycisk21, &hPrzycisk22, &hPrzycisk23, &hPrzycisk24, &hPrzycisk25},
     {&hPrzycisk28},
     {&hPrzycisk47, &hPrzycisk48}},
    {36, kLottoHistoryFile, {}, {}, {}},
};

const char kLineBreak[] = "\r\n";
constexpr int kCountFieldSize = 20;

// A line keeps what stands before its first NUL, without the run of CRs and LFs at its end.
void AddLine(std::vector<std::string>& lines, const std::string& piece) {
    std::string line = piece.substr(0, std::strlen(piece.c_str()));
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
    lines.push_back(line);
}

// Every line of the file, read whole however long it is. A read error ends the reading like
// the end of the file. Returns false when the file cannot be opened.
bool ReadLines(const char* fileName, std::vector<std::string>& lines) {
    HANDLE file = CreateFileA(fileName, GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, NULL);
    if (file == INVALID_HANDLE_VALUE) return false;
    lines.clear();
    std::string line;
    char chunk[64 * 1024];
    DWORD got = 0;
    while (ReadFile(file, chunk, sizeof chunk, &got, NULL) && got > 0) {
        const char* end = chunk + got;
        for (const char* p = chunk; p < end;) {
            const char* lf = static_cast<const char*>(std::memchr(p, '\n', end - p));
            line.append(p, lf ? lf : end);
            if (!lf) break;
            AddLine(lines, line);
            line.clear();
            p = lf + 1;
        }
    }
    if (!line.empty()) AddLine(lines, line);
    CloseHandle(file);
    return true;
}

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Reads the count as atoi does: blanks, a sign, the digits that follow. Digits beyond the
// 32-bit range mean as many lines as there are.
int ParseCount(const char* text) {
    while (IsBlank(*text)) ++text;
    bool negative = *text == '-';
    if (*text == '-' || *text == '+') ++text;
    long long value = 0;
    for (; *text >= '0' && *text <= '9'; ++text) {
        value = value * 10 + (*text - '0');
        if (value > INT_MAX) value = INT_MAX;
    }
    return negative ? 0 : static_cast<int>(value);
}

int ReadCount() {
    char text[kCountFieldSize] = {};
    GetWindowTextA(hPole4, text, kCountFieldSize);
    return ParseCount(text);
}

// The last count lines, each split at its second space into its date and its numbers; a line
// with fewer than two spaces counts toward the window but shows in neither field.
void ShowLastLines(int count) {
    std::string numbers, dates;
    bool first = true;
    for (int i = totalLines > count ? totalLines - count : 0; i < totalLines; ++i) {
        const std::string& line = allLines[static_cast<std::size_t>(i)];
        std::size_t firstSpace = line.find(' ');
        if (firstSpace == std::string::npos) continue;
        std::size_t secondSpace = line.find(' ', firstSpace + 1);
        if (secondSpace == std::string::npos) continue;
        if (!first) {
            numbers += kLineBreak;
            dates += kLineBreak;
        }
        first = false;
        dates.append(line, 0, secondSpace);
        numbers.append(line, secondSpace + 1, std::string::npos);
    }
    SetWindowTextA(hPole1, numbers.c_str());
    SetWindowTextA(hPole3, dates.c_str());
}

}  // namespace

void LoadDrawHistory(HWND window, int command) {
    for (const HistoryRow& row : kHistoryRows) {
        if (row.command != command) continue;
        // Made first, so that they hold however the load ends.
        EnableControls(row.enablesFirst, TRUE);
        EnableControls(row.disablesFirst, FALSE);
        if (!ReadLines(row.fileName, allLines)) {
            const std::string message =
                std::string("Nie udało się otworzyć pliku '") + row.fileName + "'.";
            MessageBoxA(window, message.c_str(), "Błąd", MB_ICONERROR);
            return;
        }
        totalLines = static_cast<int>(allLines.size());
        int count = ReadCount();
        if (count < 1) return;
        ShowLastLines(count);
        EnableControls(row.enablesAfterShowing, TRUE);
        return;
    }
}
