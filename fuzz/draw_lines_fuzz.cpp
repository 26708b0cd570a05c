// The reading of the drawn-numbers field: its text split into draw lines at LF by the window's
// own function, and every line read into numbers by parseLine and parseLineForPairs. Both are
// checked against the standard library's line reading and formatted integer extraction, whose
// rules they follow.
#include <cstdint>
#include <locale>
#include <sstream>
#include <string>

#include "check.h"
#include "draw_lines.h"
#include "search_commands.h"

namespace {

DrawLineList linesByGetline(const std::string& text) {
    std::istringstream in(text);
    DrawLineList lines;
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

NumberSequence numbersByExtraction(const std::string& line) {
    NumberSequence numbers;
    std::istringstream piece;
    piece.imbue(std::locale::classic());
    for (std::size_t start = 0; start < line.size();) {
        std::size_t comma = line.find(',', start);
        if (comma == std::string::npos) comma = line.size();
        piece.clear();
        piece.str(line.substr(start, comma - start));
        Number n;
        if (piece >> n) numbers.push_back(n);
        start = comma + 1;
    }
    return numbers;
}

void checkLine(const std::string& line) {
    const NumberSequence sequence = parseLineForPairs(line);
    if (sequence != numbersByExtraction(line)) fail("parseLineForPairs differs from extraction on '" + line + "'");
    if (parseLine(line) != NumberSet(sequence.begin(), sequence.end()))
        fail("parseLine is not the set of parseLineForPairs on '" + line + "'");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const DrawLineList lines = SplitIntoDrawLines(text);
    check(lines == linesByGetline(text), "SplitIntoDrawLines differs from getline at LF");
    for (const std::string& line : lines) checkLine(line);
    checkLine(text);  // the whole text as one line: LFs inside count as white space
    return 0;
}
