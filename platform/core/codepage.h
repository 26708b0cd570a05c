// Code page 1250, the program's text encoding, against UTF-8 at the layer's boundaries
// (the display and file names).
#pragma once

#include <string>

namespace w32 {

std::string utf8FromCp1250(const std::string& text);
// Characters with no code page 1250 form become '?'.
std::string cp1250FromUtf8(const std::string& text);

}  // namespace w32
