// "Wczytaj": the last N lines of a game's history file, split into the dates and the drawn
// numbers, read from real files in a fresh working folder.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <win32_test.h>

#include "controls.h"
#include "draw_history.h"
#include "program_run.h"

namespace {

// Loads the Multi Multi file with the count typed as given.
void LoadMultiMulti(const std::string& count) {
    // Each call is a separate RunProgram, and the last test expects no message box after a run
    // that showed one, so boxes and fields checked afterwards come from this load only.
    RunProgram(Then(ScreenOf(MultiMultiScreen).reach, {Type(54, count), Click(13)}));
}

// One row of the table: the bytes written raw as the Multi Multi file, the text typed as the
// count, and what the two fields must then hold, lines joined by CR LF with no break after the
// last.
struct LoadCase {
    const char* name;
    std::string file;
    std::string count;
    std::string numbers;  // the drawn-numbers field afterwards
    std::string dates;    // the dates field afterwards
};

const std::string kThreeDraws =
    "1. 01.02.2020 1,2,3\n"
    "2. 02.02.2020 4,5,6\n"
    "3. 03.02.2020 7,8,9\n";

// sizeof counts the array's closing NUL, so the case drops one byte to keep the inner NUL and the
// text after it; a std::string built from the array alone would stop at the first NUL.
const char kLineWithNul[] = "1. a 1,2\0junk\n2. b 3\n";

// Worked case: "1. a 1", "no-space", "one space", "" and "2. b 2" are five lines, count 4 takes
// the last four, and only "2. b 2" has two spaces, so the fields show "2" and "2. b". In the last
// row the "2" is the 20th character, so no digit is read and nothing is shown.
const LoadCase kLoadCases[] = {
    {"more than the file holds", kThreeDraws, "10", "1,2,3\r\n4,5,6\r\n7,8,9",
     "1. 01.02.2020\r\n2. 02.02.2020\r\n3. 03.02.2020"},
    {"the newest line only", kThreeDraws, "1", "7,8,9", "3. 03.02.2020"},
    {"an empty file", "", "5", "", ""},
    {"the last line without its break", "1. a 1,2\n2. b 3,4", "5", "1,2\r\n3,4", "1. a\r\n2. b"},
    {"lines with fewer than two spaces count but are not shown",
     "1. a 1\nno-space\none space\n\n2. b 2\n", "4", "2", "2. b"},
    {"a window of lines none of which has two spaces", "1. a 1\nx\ny z\n", "2", "", ""},
    {"two spaces in a row", "1.  3,4,5\n", "1", "3,4,5", "1. "},
    {"an empty numbers part keeps both fields in step", "1. a \n2. b 5,6\n", "2", "\r\n5,6",
     "1. a\r\n2. b"},
    {"the empty numbers part of the first line shown", "1. a 1\n2. b \n3. c 3\n", "2", "\r\n3",
     "2. b\r\n3. c"},
    {"CR LF, LF and runs of CRs lose every line-break character",
     "1. a 1\r\n2. b 2\n3. c 3\r\r\n4. d 4\r", "9", "1\r\n2\r\n3\r\n4", "1. a\r\n2. b\r\n3. c\r\n4. d"},
    {"a lone CR ends a line", "1. a 1\r2. b 2\n", "2", "1\r\n2", "1. a\r\n2. b"},
    {"CR line ends only", "1. a 1\r2. b 2\r3. c 3\r", "2", "2\r\n3", "2. b\r\n3. c"},
    {"two lone CRs end an empty line, which counts", "1. a 1\r\r2. b 2", "2", "2", "2. b"},
    {"Ctrl-Z ends the text", "1. a 1\n2. b 2\n\x1a", "5", "1\r\n2", "1. a\r\n2. b"},
    {"Ctrl-Z inside a line ends it and the text", "1. a 1\r\n2. b 2\x1a\r\n3. c 3\n", "5", "1\r\n2",
     "1. a\r\n2. b"},
    {"Ctrl-Z after a lone CR", "1. a 1\r\x1a" "2. b 2", "5", "1", "1. a"},
    {"a line is taken up to its first NUL", std::string(kLineWithNul, sizeof kLineWithNul - 1), "2",
     "1,2\r\n3", "1. a\r\n2. b"},
    {"blanks before the count", kThreeDraws, "  \t2", "4,5,6\r\n7,8,9",
     "2. 02.02.2020\r\n3. 03.02.2020"},
    {"text after the count", kThreeDraws, "+2 draws", "4,5,6\r\n7,8,9",
     "2. 02.02.2020\r\n3. 03.02.2020"},
    {"digits beyond the 32-bit range mean every line", kThreeDraws, "99999999999999999999",
     "1,2,3\r\n4,5,6\r\n7,8,9", "1. 01.02.2020\r\n2. 02.02.2020\r\n3. 03.02.2020"},
    {"only the first 19 characters of the count are read", kThreeDraws,
     std::string(19, ' ') + "2", "", ""},
};

// Each case gets a fresh folder, and every one, even an empty file or an odd count, must end
// without a message box.
TEST(LoadDrawHistory, ShowsTheLastLinesSplitAtTheSecondSpace) {
    for (const LoadCase& c : kLoadCases) {
        SCOPED_TRACE(c.name);
        WorkFolder folder;
        folder.write(kMultiMultiFile, c.file);
        LoadMultiMulti(c.count);
        EXPECT_EQ(TextOf(hPole1), c.numbers);
        EXPECT_EQ(TextOf(hPole3), c.dates);
        EXPECT_TRUE(win32_test::messageBoxes().empty());
    }
}

// A line of up to 1,023 bytes is read whole; a longer one is no draw and is left out, but it
// still counts as a line.
TEST(LoadDrawHistory, LeavesOutLinesLongerThan1023Bytes) {
    // length is the whole line without its break; 1023 is the last length still shown.
    struct LongLine {
        std::size_t length;
        bool shown;
    };
    for (LongLine c : {LongLine{1022, true}, {1023, true}, {1024, false}, {2046, false}, {70000, false}}) {
        SCOPED_TRACE(c.length);
        std::string numbers;
        while (numbers.size() < c.length - 5) numbers += "17,";
        numbers.resize(c.length - 5);
        const std::string line = "1. a " + numbers;
        WorkFolder folder;
        folder.write(kMultiMultiFile, line + "\r\n2. b 5\r\n");
        LoadMultiMulti("2");
        EXPECT_EQ(TextOf(hPole1), c.shown ? numbers + "\r\n5" : "5");
        EXPECT_EQ(TextOf(hPole3), c.shown ? "1. a\r\n2. b" : "2. b");
        // The long line is left out of the fields but still counted, so the window of two lines
        // covers it and "2. b 5".
        EXPECT_EQ(totalLines, 2);
    }
}

// What stands before a NUL is the line, so only that part counts toward the bound.
TEST(LoadDrawHistory, ALongLineCutByANulIsShown) {
    WorkFolder folder;
    // The explicit length 9 keeps the NUL as the ninth byte; the 5000 bytes after it would put the
    // line far past 1023 if they counted.
    folder.write(kMultiMultiFile, std::string("1. a 1,2\0", 9) + std::string(5000, '7') + "\n");
    LoadMultiMulti("1");
    EXPECT_EQ(TextOf(hPole1), "1,2");
    EXPECT_EQ(TextOf(hPole3), "1. a");
}

// An editor or a download tool may hold the file open for writing while the user loads it.
TEST(LoadDrawHistory, LoadsAFileHeldOpenForWriting) {
    WorkFolder folder;
    folder.write(kMultiMultiFile, kThreeDraws);
    // The handle lets others only read, so, as Windows checks share modes, the load's own open
    // succeeds only if it shares write access; the handle stays open until after the load.
    HANDLE writer = CreateFileA(kMultiMultiHistoryFile, GENERIC_WRITE, FILE_SHARE_READ, NULL, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, NULL);
    ASSERT_NE(writer, INVALID_HANDLE_VALUE);
    LoadMultiMulti("1");
    CloseHandle(writer);
    EXPECT_EQ(TextOf(hPole1), "7,8,9");
    EXPECT_TRUE(win32_test::messageBoxes().empty());
}

TEST(LoadDrawHistory, KeepsEveryLineOfTheFileInAllLines) {
    WorkFolder folder;
    // Line breaks are dropped, but the empty line, the line without spaces and the unended last
    // line each stay as an entry: four in all.
    folder.write(kMultiMultiFile, "1. a 1\r\n\r\nx\n2. b 2");
    LoadMultiMulti("1");
    EXPECT_EQ(allLines, (std::vector<std::string>{"1. a 1", "", "x", "2. b 2"}));
    EXPECT_EQ(totalLines, 4);
}

// No number, 0 or a negative count show nothing and keep what the fields held.
TEST(LoadDrawHistory, CountBelowOneKeepsTheFields) {
    // No digits, zero, a negative number, letters, and a sign parted from its digit by a space.
    for (const char* count : {"", "0", "-3", "abc", "- 3"}) {
        SCOPED_TRACE(count);
        WorkFolder folder;
        folder.write(kMultiMultiFile, kThreeDraws);
        // The first load of one line sets the fields to the newest draw; the second count must
        // then leave them and button 15 as checked below.
        RunProgram(Then(ScreenOf(MultiMultiScreen).reach,
                        {Type(54, "1"), Click(13), [] { SetWindowTextA(hPole4, ""); },
                         Type(54, count), Click(13)}));
        EXPECT_EQ(TextOf(hPole1), "7,8,9");
        EXPECT_EQ(TextOf(hPole3), "3. 03.02.2020");
        EXPECT_FALSE(win32_test::info(hPrzycisk15).enabled);
    }
}

// Read in binary mode, so CR bytes reach the expected values unchanged.
std::string FileContent(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The real history files: the numbers field holds the numbers part of the newest lines.
TEST(LoadDrawHistory, RealHistoryFiles) {
    // data is the name under LOTTO_DATA_DIR, file the name written here, load the button that
    // loads it.
    struct Game { const char* data; const char* file; ScreenId screen; int load; };
    const Game games[] = {
        {"multi-multi.txt", kMultiMultiFile, MultiMultiScreen, 13},
        {"lotto.txt", kLottoFile, LottoScreen, 36},
        {"mini-lotto.txt", kMiniLottoFile, MiniLottoScreen, 25},
    };
    for (const Game& g : games) {
        SCOPED_TRACE(g.data);
        const std::string history = FileContent(std::string(LOTTO_DATA_DIR) + "/" + g.data);
        WorkFolder folder;
        folder.write(g.file, history);
        RunProgram(Then(ScreenOf(g.screen).reach, {Type(54, "100"), Click(g.load)}));
        // getline splits only at LF, so a CR stays at a line's end; the >> below skips it as
        // whitespace, so the expected fields hold no CR.
        std::istringstream lines(history);
        std::vector<std::string> all;
        for (std::string line; std::getline(lines, line);) all.push_back(line);
        // At least 100 lines, so the window of 100 lies wholly inside the file.
        ASSERT_GE(all.size(), 100u);
        std::string numbers, dates;
        for (std::size_t i = all.size() - 100; i < all.size(); ++i) {
            std::istringstream fields(all[i]);
            std::string number, date, drawn;
            // The first three whitespace-parted fields: ordinal, date and numbers, rejoined as the
            // program shows them.
            fields >> number >> date >> drawn;
            numbers += (numbers.empty() ? "" : "\r\n") + drawn;
            dates += (dates.empty() ? "" : "\r\n") + number + " " + date;
        }
        EXPECT_EQ(TextOf(hPole1), numbers);
        EXPECT_EQ(TextOf(hPole3), dates);
        // getline yields no empty entry after a final LF, so this is the file's count of lines.
        EXPECT_EQ(totalLines, static_cast<int>(all.size()));
    }
}

// The button changes come first and stay when the file is missing.
TEST(LoadDrawHistory, MissingFileShowsItsMessageAndKeepsTheButtonChanges) {
    // Pointers to the handle variables, read only after the run, once the program has set them.
    struct Case {
        ScreenId screen;
        int load;
        const char* message;
        std::vector<HWND*> enabled;
        std::vector<HWND*> disabled;
    };
    const Case cases[] = {
        {MultiMultiScreen, 13, "Nie udało się otworzyć pliku 'Multi Multi wyniki losowań.txt'.",
         {}, {&hPrzycisk15}},
        {MiniLottoScreen, 25, "Nie udało się otworzyć pliku 'Mini Lotto wyniki losowań.txt'.",
         {&hPrzycisk20, &hPrzycisk21, &hPrzycisk22, &hPrzycisk23, &hPrzycisk24, &hPrzycisk25},
         {&hPrzycisk28, &hPrzycisk47, &hPrzycisk48}},
        {LottoScreen, 36, "Nie udało się otworzyć pliku 'Lotto wyniki losowań.txt'.",
         {&hPrzycisk39}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        WorkFolder folder;
        // The fields are set and six buttons disabled beforehand, so an unchanged field proves the
        // missing file cleared nothing, and an enabled button proves the load enabled it.
        RunProgram(Then(ScreenOf(c.screen).reach,
                        {[] {
                             SetWindowTextA(hPole1, "1,2");
                             SetWindowTextA(hPole3, "1. a");
                             // As a search leaves them: the load must re-enable its own.
                             for (HWND b : {hPrzycisk21, hPrzycisk22, hPrzycisk23, hPrzycisk24,
                                            hPrzycisk47, hPrzycisk48})
                                 EnableWindow(b, FALSE);
                         },
                         Type(54, "5"), Click(c.load)}));
        // One box only: the failure is reported once.
        ASSERT_EQ(win32_test::messageBoxes().size(), 1u);
        const win32_test::MessageBoxCall& box = win32_test::messageBoxes()[0];
        EXPECT_EQ(box.text, c.message);
        EXPECT_EQ(box.caption, "Błąd");
        EXPECT_EQ(box.flags, static_cast<UINT>(MB_ICONERROR));
        EXPECT_EQ(box.owner, win32_test::mainWindow());
        EXPECT_EQ(TextOf(hPole1), "1,2");
        EXPECT_EQ(TextOf(hPole3), "1. a");
        for (HWND* b : c.enabled) EXPECT_TRUE(win32_test::info(*b).enabled) << win32_test::info(*b).id;
        for (HWND* b : c.disabled) EXPECT_FALSE(win32_test::info(*b).enabled) << win32_test::info(*b).id;
    }
}

// A successful Mini Lotto load also gives back its results-file buttons.
TEST(LoadDrawHistory, MiniLottoLoadEnablesItsSearchAndResultsFileButtons) {
    WorkFolder folder;
    folder.write(kMiniLottoFile, "1. a 1,2,3,4,5\n");
    RunProgram(Then(ScreenOf(MiniLottoScreen).reach,
                    {Click(21), [] { EnableWindow(hPrzycisk47, FALSE); }, Type(54, "1"), Click(25)}));
    for (HWND b : {hPrzycisk20, hPrzycisk21, hPrzycisk22, hPrzycisk23, hPrzycisk24, hPrzycisk25,
                   hPrzycisk47, hPrzycisk48})
        EXPECT_TRUE(win32_test::info(b).enabled) << win32_test::info(b).id;
    EXPECT_FALSE(win32_test::info(hPrzycisk28).enabled);
    EXPECT_EQ(TextOf(hPole1), "1,2,3,4,5");
}

// A window whose text no field may hold is not shown: the fields keep what they had, and a
// smaller count still loads.
TEST(LoadDrawHistory, AWindowPastTheFieldsBoundIsRefused) {
    // 71 bytes of numbers, so each shown line takes 73 bytes with its CR LF.
    const std::string numbers = "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27";
    std::string file;
    for (int i = 0; i < 60000; ++i) file += "1. a " + numbers + "\n";
    WorkFolder folder;
    folder.write(kMultiMultiFile, file);
    RunProgram(Then(ScreenOf(MultiMultiScreen).reach,
                    {Type(54, "1"), Click(13), [] { SetWindowTextA(hPole4, ""); }, Type(54, "60000"),
                     Click(13)}));
    ASSERT_EQ(win32_test::messageBoxes().size(), 1u);
    EXPECT_EQ(win32_test::messageBoxes()[0].caption, "Błąd");
    EXPECT_NE(win32_test::messageBoxes()[0].text.find("Wpisz mniejszą liczbę"), std::string::npos);
    EXPECT_EQ(TextOf(hPole1), numbers);
    EXPECT_EQ(TextOf(hPole3), "1. a");
    LoadMultiMulti("50000");
    // 50000 lines of 73 bytes less the last break give 3,649,998 bytes, which must fit; the
    // 60000-line window of 4,379,998 bytes was refused above.
    EXPECT_EQ(TextOf(hPole1).size(), 50000 * (numbers.size() + 2) - 2);
    EXPECT_TRUE(win32_test::messageBoxes().empty());
}

// A load of another game shows that game's file, never the first game's lines.
TEST(LoadDrawHistory, AnotherGameShowsItsOwnFile) {
    WorkFolder folder;
    folder.write(kMultiMultiFile, "1. mm 1,2,3\n");
    folder.write(kLottoFile, "1. lotto 4,5,6\n");
    // Multi Multi is loaded first, then buttons 12, 15 and 38 lead to the Lotto screen, whose load
    // is button 36.
    RunProgram({Choose(1001), Click(14), Type(54, "5"), Click(13), Click(12), Click(15), Click(38),
                Type(54, "5"), Click(36)});
    EXPECT_EQ(TextOf(hPole1), "4,5,6");
    EXPECT_EQ(TextOf(hPole3), "1. lotto");
    // allLines holds only the Lotto line: the earlier load's lines are replaced, not added to.
    EXPECT_EQ(allLines, (std::vector<std::string>{"1. lotto 4,5,6"}));
}

}  // namespace
