#include "draw_lines.h"

#include <optional>

namespace {

// The classic-locale extraction of a signed 32-bit integer: white space, one optional sign,
// then decimal digits; anything after the digits is ignored, an out-of-range value yields
// nothing rather than a clamped one.
std::optional<Number> readPiece(const char* p, const char* end) {
    auto isSpace = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (p != end && isSpace(*p)) ++p;
    bool negative = false;
    if (p != end && (*p == '+' || *p == '-')) negative = *p++ == '-';
    const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
    std::int64_t value = 0;
    bool anyDigit = false, overflow = false;
    for (; p != end && *p >= '0' && *p <= '9'; ++p) {
        anyDigit = true;
        value = value * 10 + (*p - '0');
        if (value > limit) {
            overflow = true;
            value = limit;  // keep consuming digits without growing
        }
    }
    if (!anyDigit || overflow) return std::nullopt;
    return static_cast<Number>(negative ? -value : value);
}

// Calls take(number) for each piece that yields one, in piece order. A trailing comma ends
// the piece before it and starts no empty one.
template <class Take>
void forEachPiece(const std::string& line, Take take) {
    const char* p = line.data();
    const char* end = p + line.size();
    while (p != end) {
        const char* comma = p;
        while (comma != end && *comma != ',') ++comma;
        if (auto n = readPiece(p, comma)) take(*n);
        p = comma == end ? end : comma + 1;
    }
}

}  // namespace

NumberSet parseLine(const std::string& line) {
    NumberSet numbers;
    forEachPiece(line, [&](Number n) { numbers.insert(n); });
    return numbers;
}

NumberSequence parseLineForPairs(const std::string& line) {
    NumberSequence numbers;
    forEachPiece(line, [&](Number n) { numbers.push_back(n); });
    return numbers;
}
