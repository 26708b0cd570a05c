// A field whose text passes the int range of a length, 2.2 GB, through the real program on the
// headless layer: the layer reports the most an int holds, a search reads only its read count
// of the drawn-numbers field, and the results field is not taken for empty.
#include <climits>
#include <string>

#include <gtest/gtest.h>
#include <win32_test.h>

#include "controls.h"
#include "program_run.h"

namespace {

constexpr std::size_t kHugeLength = 2'200'000'000;
const char kFirstLine[] =
    "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31,32,33,34,35,36,37,38,39,40\r\n";

// The first line, then blanks to the huge length. Made inside the step and released at its
// end, so that only the field's copy stays.
UserStep FillHuge(HWND* field) {
    return [field] {
        std::string text(kHugeLength, ' ');
        text.replace(0, sizeof kFirstLine - 1, kFirstLine);
        SetWindowTextA(*field, text.c_str());
    };
}

std::string FirstCharacters(HWND field, int count) {
    std::string head(static_cast<std::size_t>(count) + 1, '\0');
    head.resize(static_cast<std::size_t>(GetWindowTextA(field, &head[0], count + 1)));
    return head;
}

// Mini Lotto "Wyszukaj 1" reads 99,999 characters of the drawn-numbers field: its first line
// shows 1 to 40, and the blanks after it are a line that the read cuts, left out.
TEST(FieldsPastTheIntRange, ASearchReadsOnlyItsReadCountOfTheDrawnNumbers) {
    RunProgram(Then(ScreenOf(MiniLottoScreen).reach, {FillHuge(&hPole1), [] {
        EXPECT_EQ(GetWindowTextLengthA(hPole1), INT_MAX);
    }, Click(20), [] {
        EXPECT_EQ(FirstCharacters(hPole2, 100), "41");
        EXPECT_TRUE(win32_test::messageBoxes().empty());
    }}));
}

// A results field that long is no empty field: the press is refused and the field keeps it.
TEST(FieldsPastTheIntRange, AResultsFieldThatLongKeepsItsText) {
    RunProgram(Then(ScreenOf(MiniLottoScreen).reach, {FillHuge(&hPole2), Click(20), [] {
        EXPECT_EQ(GetWindowTextLengthA(hPole2), INT_MAX);
        EXPECT_EQ(FirstCharacters(hPole2, 200), std::string(kFirstLine) + std::string(200 - sizeof kFirstLine + 1, ' '));
        ASSERT_EQ(win32_test::messageBoxes().size(), 1u);
        EXPECT_EQ(win32_test::messageBoxes()[0].caption, "Błąd");
    }}));
}

}  // namespace
