// How much text the results field may hold.
#pragma once

#include <cstddef>

// Every change of the results field reads and rewrites its whole text, so a press near this
// bound holds about three times the field's text for a moment. 256 MB takes five of the largest
// blocks a press makes (2,000,000 rows of "Wyszukaj 5 z 6", about 46 MB) and stays far below
// the int range of the field's length, so no length can overflow. An append or an open past it
// is refused with a message, the field unchanged.
constexpr std::size_t kResultsFieldBound = std::size_t{256} << 20;
