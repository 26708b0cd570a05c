// Compares texts of fields that may hold hundreds of megabytes: a failure tells the lengths and
// where the texts first differ instead of printing them whole.
#pragma once

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

inline ::testing::AssertionResult SameText(const std::string& got, const std::string& expected) {
    if (got == expected) return ::testing::AssertionSuccess();
    const std::size_t at =
        static_cast<std::size_t>(std::mismatch(got.begin(), got.begin() + std::min(got.size(), expected.size()),
                                               expected.begin()).first - got.begin());
    return ::testing::AssertionFailure() << "got " << got.size() << " characters, expected " << expected.size()
                                         << "; first difference at " << at << ": \"" << got.substr(at, 40)
                                         << "\" instead of \"" << expected.substr(at, 40) << "\"";
}
