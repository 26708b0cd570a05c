/*
 * Converts text between code page 1250 and UTF-8. Bytes below 0x80 are copied as they are, and
 * each upper-half byte is looked up in a 128-entry table built once through iconv. UTF-8 to code
 * page 1250 goes through iconv directly, with '?' standing in for any character that has no
 * counterpart.
 */
#include "codepage.h"

#include <iconv.h>

#include <array>

namespace w32 {

namespace {

// Converts the text in 256-byte chunks. If the converter cannot be opened, the text comes back
// unconverted.
std::string convert(const std::string& text, const char* to, const char* from, bool utf8Input) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return text;
    std::string out;
    char* in = const_cast<char*>(text.data());
    std::size_t inLeft = text.size();
    char buffer[256];
    while (inLeft > 0) {
        char* outPtr = buffer;
        std::size_t outLeft = sizeof buffer;
        std::size_t r = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
        out.append(buffer, sizeof buffer - outLeft);
        // A full buffer is no error: its bytes are kept and the loop calls again. A stop on a bad
        // character after some output keeps that output, and only the next call, which then
        // produces nothing, substitutes. For example, UTF-8 input "ж" (D0 B6) gives one '?' and
        // skips both bytes.
        if (r == static_cast<std::size_t>(-1) && outLeft == sizeof buffer) {
            // A byte or character with no counterpart: stand in '?' and go on after it.
            out += '?';
            std::size_t skip = 1;
            while (utf8Input && skip < inLeft && (static_cast<unsigned char>(in[skip]) & 0xC0) == 0x80) ++skip;
            in += skip;
            inLeft -= skip;
        }
    }
    iconv_close(cd);
    return out;
}

// One table entry: up to four UTF-8 bytes, of which only the first size are used.
struct Utf8Char {
    char bytes[4];
    std::size_t size;
};

// The UTF-8 form of each byte from 0x80 up, taken from the system's converter once: a long
// text then converts at the speed of a copy.
const std::array<Utf8Char, 128>& upperHalf() {
    static const std::array<Utf8Char, 128> table = [] {
        std::array<Utf8Char, 128> t{};
        for (std::size_t i = 0; i < t.size(); ++i) {
            std::string utf8 = convert(std::string(1, static_cast<char>(0x80 + i)), "UTF-8", "CP1250", false);
            // An empty result, or one longer than four bytes, is stored as "?".
            if (utf8.empty() || utf8.size() > sizeof t[i].bytes) utf8 = "?";
            utf8.copy(t[i].bytes, utf8.size());
            t[i].size = utf8.size();
        }
        return t;
    }();
    return table;
}

}  // namespace

void appendUtf8FromCp1250(std::string& out, const char* text, std::size_t size) {
    const char* const end = text + size;
    // Each run of bytes below 0x80 goes in with one append, followed by one table lookup for the
    // high byte that ends the run. For example, "ab\x8A" appends "ab", then entry 0x0A.
    while (text < end) {
        const char* plain = text;
        while (plain < end && static_cast<unsigned char>(*plain) < 0x80) ++plain;
        out.append(text, plain);
        if (plain == end) return;
        const Utf8Char& c = upperHalf()[static_cast<unsigned char>(*plain) - 0x80];
        out.append(c.bytes, c.size);
        text = plain + 1;
    }
}

std::string utf8FromCp1250(const std::string& text) {
    std::string out;
    // Each input byte yields at least one output byte, so this is a lower bound.
    out.reserve(text.size());
    appendUtf8FromCp1250(out, text.data(), text.size());
    return out;
}

std::string cp1250FromUtf8(const std::string& text) { return convert(text, "CP1250", "UTF-8", true); }

}  // namespace w32
