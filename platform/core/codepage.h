// Code page 1250, the program's text encoding, against UTF-8 at the layer's boundaries
// (the display and file names).
#pragma once

#include <cstddef>
#include <string>

namespace w32 {

// The five bytes that code page 1250 leaves undefined become '?'.
std::string utf8FromCp1250(const std::string& text);
void appendUtf8FromCp1250(std::string& out, const char* text, std::size_t size);
// Characters with no code page 1250 form become '?'.
std::string cp1250FromUtf8(const std::string& text);

}  // namespace w32
