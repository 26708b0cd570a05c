#include "draw_history.h"

#include <climits>
#include <cstddef>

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
// A window of draws past this is refused: it holds more than any search reads (the largest read
// count is 4,000,000), so the draws past the read would be shown and never searched.
constexpr std::size_t kFieldBound = 4'000'000;

// Real draw lines are under 100 bytes; a longer line is no draw, and the fields' word-wrapped
// layout of one enormous line would freeze the window, so it is left out like a line without
// two spaces (it still counts as a line).
constexpr std::size_t kLongestLine = 1023;
// The Windows runtime's text mode ends a file's text at Ctrl-Z.
constexpr char kEndOfText = '\x1a';

// Splits the file's bytes into lines as they arrive. A line ends at an LF together with the
// run of CRs before it, or at a CR that no LF follows. It keeps what stands before its first
// NUL, at most kLongestLine bytes.
class LineSplitter {
public:
    explicit LineSplitter(std::vector<std::string>& lines) : lines_(lines) {}

    // Returns false once the text has ended.
    bool add(const char* bytes, std::size_t size) {
        for (const char* p = bytes; p < bytes + size; ++p) {
            if (*p == kEndOfText) {
                finish();
                return false;
            }
            addByte(*p);
        }
        return true;
    }

    void finish() {
        endLoneCrs();
        if (open_) endLine();
    }

private:
    void addByte(char c) {
        if (c == '\r') {
            ++pendingCrs_;
        } else if (c == '\n') {
            pendingCrs_ = 0;
            endLine();
        } else {
            endLoneCrs();
            keep(c);
        }
    }

    void endLoneCrs() {
        for (; pendingCrs_ > 0; --pendingCrs_) endLine();
    }

    void keep(char c) {
        open_ = true;
        if (cut_) return;
        if (c == '\0' || line_.size() == kLongestLine) {
            cut_ = true;
            tooLong_ = c != '\0';
            return;
        }
        line_ += c;
    }

    void endLine() {
        lines_.push_back(tooLong_ ? std::string() : line_);
        line_.clear();
        open_ = cut_ = tooLong_ = false;
    }

    std::vector<std::string>& lines_;
    std::string line_;
    std::size_t pendingCrs_ = 0;
    bool open_ = false;     // a byte of the current line has come
    bool cut_ = false;      // the rest of the line is not kept
    bool tooLong_ = false;  // and the line is left out
};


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
// with fewer than two spaces counts toward the window but shows in neither field. Returns
// false, the fields unchanged, when the window's text would pass what a field may hold.
bool ShowLastLines(int count) {
    std::string numbers, dates;
    bool first = true;
    for (int i = totalLines > count ? totalLines - count : 0; i < totalLines; ++i) {
        const std::string& line = allLines[static_cast<std::size_t>(i)];
        const std::size_t numbersStart = DrawnNumbersStart(line);
        if (numbersStart == std::string::npos) continue;
        if (!first) {
            numbers += kLineBreak;
            dates += kLineBreak;
        }
        first = false;
        dates.append(line, 0, numbersStart - 1);
        numbers.append(line, numbersStart, std::string::npos);
        if (numbers.size() > kFieldBound || dates.size() > kFieldBound) return false;
    }
    SetWindowTextA(hPole1, numbers.c_str());
    SetWindowTextA(hPole3, dates.c_str());
    return true;
}

std::string TooManyDrawsText() {
    return "Tylu losowań nie da się pokazać: pola mieszczą najwyżej " + std::to_string(kFieldBound) +
           " znaków. Wpisz mniejszą liczbę losowań.";
}

}  // namespace

// Other programs may hold the file open, a download tool or an editor writing it, so it is
// shared for reading and writing.
HistoryRead ReadHistoryLines(const char* fileName, std::vector<std::string>& lines) {
    HANDLE file = CreateFileA(fileName, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, NULL);
    if (file == INVALID_HANDLE_VALUE) return HistoryRead::unopened;
    lines.clear();
    LineSplitter splitter(lines);
    char chunk[64 * 1024];
    DWORD got = 0;
    bool more = true, readWell = true;
    while (more && (readWell = ReadFile(file, chunk, sizeof chunk, &got, NULL) != 0) && got > 0)
        more = splitter.add(chunk, got);
    if (more) splitter.finish();
    bool closed = CloseHandle(file) != 0;
    return readWell && closed ? HistoryRead::whole : HistoryRead::cutShort;
}

std::size_t DrawnNumbersStart(const std::string& line) {
    const std::size_t firstSpace = line.find(' ');
    if (firstSpace == std::string::npos) return std::string::npos;
    const std::size_t secondSpace = line.find(' ', firstSpace + 1);
    return secondSpace == std::string::npos ? std::string::npos : secondSpace + 1;
}

void LoadDrawHistory(HWND window, int command) {
    for (const HistoryRow& row : kHistoryRows) {
        if (row.command != command) continue;
        // Made first, so that they hold however the load ends.
        EnableControls(row.enablesFirst, TRUE);
        EnableControls(row.disablesFirst, FALSE);
        // A read error ends the reading like the end of the file: the lines read so far are shown.
        if (ReadHistoryLines(row.fileName, allLines) == HistoryRead::unopened) {
            const std::string message =
                std::string("Nie udało się otworzyć pliku '") + row.fileName + "'.";
            MessageBoxA(window, message.c_str(), "Błąd", MB_ICONERROR);
            return;
        }
        totalLines = static_cast<int>(allLines.size());
        int count = ReadCount();
        if (count < 1) return;
        if (!ShowLastLines(count)) {
            MessageBoxA(window, TooManyDrawsText().c_str(), "Błąd", MB_ICONEXCLAMATION);
            return;
        }
        EnableControls(row.enablesAfterShowing, TRUE);
        return;
    }
}
