// How much text the results field may hold.
#pragma once

#include <cstddef>

// Every change of the results field rewrites its whole text, which the Windows edit control
// lays out anew: under Wine that takes about 2.5 s a megabyte (a 16 MB field 25 s, 100 MB
// about two minutes). At this bound a press or an open still answers within about ten
// seconds there; an append or an open past it is refused with a message, the field unchanged.
// Far below the int range of the field's length, so no length can overflow.
constexpr std::size_t kResultsFieldBound = 4'000'000;
