// How much text the results field may hold.
#pragma once

#include <cstddef>

// Every change of the results field rewrites its whole text, which the Windows edit control
// lays out anew: under Wine that takes about 2 s a megabyte (a 16 MB field took 25 s, a 100 MB
// file two minutes). Near this bound a press answers there in about 6 s and opening a file
// of this size takes 11 s; an append or an open past it is refused with a message, the field
// unchanged. Far below the int range of the field's length, so no length can overflow.
constexpr std::size_t kResultsFieldBound = 4'000'000;
