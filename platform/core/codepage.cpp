#include "codepage.h"

#include <iconv.h>

namespace w32 {

namespace {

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

}  // namespace

std::string utf8FromCp1250(const std::string& text) { return convert(text, "UTF-8", "CP1250", false); }

std::string cp1250FromUtf8(const std::string& text) { return convert(text, "CP1250", "UTF-8", true); }

}  // namespace w32
