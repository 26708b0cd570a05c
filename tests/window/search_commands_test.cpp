// The search buttons: the block each appends for a found result and for none, byte for byte,
// the buttons it locks and gives back, and the read of the drawn-numbers field.
#include <algorithm>
#include <climits>
#include <cstdio>
#include <numeric>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <win32_test.h>

#include "controls.h"
#include "disk.h"
#include "exhaustive.h"
#include "exhaustive_searches.h"
#include "long_text.h"
#include "program_run.h"
#include "random_source.h"
#include "results_field.h"
#include "search_commands.h"
#include "text_lines.h"

namespace {

enum class Shape { oneSet, between, afterEach };

struct Game {
    ScreenId screen;
    std::vector<int> searches;
    int otherGames;
    std::vector<int> resultsFile;
    int load, clear;
};

const Game kMultiMulti = {MultiMultiScreen, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 16, 41, 42}, 15, {43, 44}, 13, 12};
const Game kMiniLotto = {MiniLottoScreen, {20, 21, 22, 23, 24}, 28, {47, 48}, 25, 26};
const Game kLotto = {LottoScreen, {30, 31, 32, 33, 34, 35}, 39, {45, 46}, 36, 37};

// An exhaustive search: k numbers of 1..range of which no m were drawn together.
struct Exhaustive {
    int id;
    const Game* game;
    int range, k, m;
    const char* separator;
    Shape shape;
    const char* noneText;
};

const Exhaustive kExhaustive[] = {
    {1, &kMultiMulti, 80, 2, 2, ", ", Shape::oneSet, "Wszystkie pary wystąpiły."},
    {2, &kMultiMulti, 80, 3, 2, ", ", Shape::oneSet, "Wszystkie pary w trójkach wystąpiły."},
    {4, &kMultiMulti, 80, 4, 3, ", ", Shape::between, "Wszystkie możliwe trójki z czwórek wystąpiły."},
    {5, &kMultiMulti, 80, 4, 4, ", ", Shape::between, "Wszystkie możliwe czwórki 4 z 4 wystąpiły."},
    {6, &kMultiMulti, 80, 5, 3, ", ", Shape::between, "Wszystkie możliwe trójki w piątkach wystąpiły."},
    {7, &kMultiMulti, 80, 5, 4, ", ", Shape::between, "Wszystkie możliwe czwórki z piątek wystąpiły."},
    {8, &kMultiMulti, 80, 6, 4, ", ", Shape::afterEach, "Wszystkie możliwe czwórki z szóstek wystąpiły."},
    {9, &kMultiMulti, 80, 6, 5, ", ", Shape::between, "Wszystkie możliwe piątki z szóstek wystąpiły."},
    {10, &kMultiMulti, 80, 7, 5, ", ", Shape::afterEach, "Wszystkie piątki w siódemkach wystąpiły."},
    {11, &kMultiMulti, 80, 8, 5, ", ", Shape::oneSet, "Wszystkie piątki w ósemkach wystąpiły."},
    {20, &kMiniLotto, 42, 1, 1, ", ", Shape::oneSet, "Wszystkie liczby wystąpiły."},
    {21, &kMiniLotto, 42, 2, 2, ", ", Shape::afterEach, "Wszystkie pary wystąpiły."},
    {22, &kMiniLotto, 42, 3, 2, ", ", Shape::between, "Wszystkie trójki wystąpiły."},
    {23, &kMiniLotto, 42, 4, 3, ", ", Shape::between, "Wszystkie czwórki wystąpiły."},
    {24, &kMiniLotto, 42, 5, 3, ", ", Shape::between,
     "Wszystkie piątki 1–42 zawierają trójki, które już wystąpiły."},
    {30, &kLotto, 49, 1, 1, ", ", Shape::oneSet, "Wszystkie liczby wystąpiły."},
    {31, &kLotto, 49, 2, 2, ", ", Shape::oneSet, "Wszystkie pary wystąpiły."},
    {32, &kLotto, 49, 3, 2, ", ", Shape::oneSet, "Wszystkie trójki wystąpiły."},
    {33, &kLotto, 49, 3, 3, ",", Shape::afterEach, "Wszystkie trójki wystąpiły."},
    {34, &kLotto, 49, 4, 3, ", ", Shape::oneSet,
     "Nie znaleziono: wszystkie czwórki z nowymi trójkami wystąpiły."},
    {35, &kLotto, 49, 5, 3, ", ", Shape::oneSet,
     "Nie znaleziono: wszystkie piątki z nowymi trójkami wystąpiły."},
};

std::string Join(const std::vector<int>& numbers, const std::string& separator) {
    std::string text;
    for (int n : numbers) text += (text.empty() ? "" : separator) + std::to_string(n);
    return text;
}

// Draw lines after which exactly the k-subsets of 1..t passed: each line is one subset S of
// 1..t of fewer than m numbers together with every number above t, so every m numbers but those
// within 1..t were drawn together.
std::string LinesLeavingOnly(int t, int m, int range) {
    std::string field;
    for (unsigned subset = 0; subset < (1u << t); ++subset) {
        if (__builtin_popcount(subset) >= m) continue;
        std::vector<int> line;
        for (int n = 1; n <= range; ++n)
            if (n > t || (subset >> (n - 1) & 1)) line.push_back(n);
        field += Join(line, ",") + "\r\n";
    }
    return field;
}

// The k-subsets of 1..t in lexicographic order.
std::vector<std::vector<int>> Subsets(int t, int k) {
    std::vector<std::vector<int>> sets;
    std::vector<bool> chosen(t, false);
    std::fill(chosen.begin(), chosen.begin() + k, true);
    do {
        std::vector<int> set;
        for (int i = 0; i < t; ++i)
            if (chosen[i]) set.push_back(i + 1);
        sets.push_back(set);
    } while (std::prev_permutation(chosen.begin(), chosen.end()));
    return sets;
}

std::string Block(const Exhaustive& c, const std::vector<std::vector<int>>& sets) {
    if (c.shape == Shape::oneSet) return Join(sets.front(), c.separator);
    std::string block;
    for (const std::vector<int>& set : sets) {
        if (c.shape == Shape::between && !block.empty()) block += "\r\n";
        block += Join(set, c.separator);
        if (c.shape == Shape::afterEach) block += "\r\n";
    }
    return block;
}

UserStep SetField(HWND* field, const std::string& text) {
    return [field, text] { SetWindowTextA(*field, text.c_str()); };
}

// The same for a text of hundreds of megabytes, which the step only refers to: the steps are
// copied on their way to the program.
UserStep SetFieldTo(HWND* field, const std::string& text) {
    return [field, &text] { SetWindowTextA(*field, text.c_str()); };
}

std::vector<UserStep> PressOn(const Game& game, const std::string& drawn, std::initializer_list<UserStep> presses) {
    std::vector<UserStep> steps = ScreenOf(game.screen).reach;
    steps.push_back(SetField(&hPole1, drawn));
    steps.insert(steps.end(), presses);
    return steps;
}

void ExpectEnabled(int id, bool enabled) {
    EXPECT_EQ(win32_test::info(win32_test::control(id)).enabled, enabled) << "button " << id;
}

// After a press: the other searches and "Inne gry" locked, the pressed button, "Wczytaj" and
// "Wyczyść" untouched, the results-file buttons as given.
void ExpectButtonsAfter(const Game& game, int pressed, bool resultsFileEnabled) {
    for (int id : game.searches) ExpectEnabled(id, id == pressed);
    ExpectEnabled(game.otherGames, false);
    for (int id : game.resultsFile) ExpectEnabled(id, resultsFileEnabled);
    ExpectEnabled(game.load, true);
    ExpectEnabled(game.clear, true);
}

TEST(SearchCommand, EveryExhaustiveSearchFoundTwiceAndNone) {
    for (const Exhaustive& c : kExhaustive) {
        SCOPED_TRACE("command " + std::to_string(c.id));
        const int t = c.k + 1;
        const std::string block = Block(c, Subsets(t, c.k));
        RunProgram(PressOn(*c.game, LinesLeavingOnly(t, c.m, c.range), {Click(c.id), Click(c.id)}));
        EXPECT_EQ(TextOf(hPole2), block + "\r\n" + block);
        ExpectButtonsAfter(*c.game, c.id, true);

        std::vector<int> all(c.range);
        std::iota(all.begin(), all.end(), 1);
        RunProgram(PressOn(*c.game, Join(all, ","), {Click(c.id), Click(c.id)}));
        EXPECT_EQ(TextOf(hPole2), std::string(c.noneText) + "\r\n" + c.noneText);
    }
}

// Over no draws every set passes; the first-hit searches show the first set, 35 through its
// blank flag like the others.
TEST(SearchCommand, FirstSetsOverNoDraws) {
    struct Case { const Game* game; int id; const char* block; };
    const Case cases[] = {
        {&kMultiMulti, 1, "1, 2"}, {&kMultiMulti, 2, "1, 2, 3"},
        {&kMultiMulti, 11, "1, 2, 3, 4, 5, 6, 7, 8"}, {&kMiniLotto, 20, "1"}, {&kLotto, 30, "1"},
        {&kLotto, 31, "1, 2"}, {&kLotto, 32, "1, 2, 3"}, {&kLotto, 34, "1, 2, 3, 4"},
        {&kLotto, 35, "1, 2, 3, 4, 5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        for (const char* drawn : {"", "\r\n\r\n", "\r"}) {
            RunProgram(PressOn(*c.game, drawn, {Click(c.id)}));
            EXPECT_EQ(TextOf(hPole2), c.block);
        }
    }
}

TEST(SearchCommand, FindAllOverNoDrawsListsEverySet) {
    struct Case { const Game* game; int id; std::size_t sets; const char* first; const char* last; };
    const Case cases[] = {
        {&kMiniLotto, 21, 861, "1, 2\r\n", "41, 42\r\n"},
        {&kMiniLotto, 22, 11480, "1, 2, 3\r\n", "\r\n40, 41, 42"},
        {&kMiniLotto, 23, 111930, "1, 2, 3, 4\r\n", "\r\n39, 40, 41, 42"},
        {&kMiniLotto, 24, 850668, "1, 2, 3, 4, 5\r\n", "\r\n38, 39, 40, 41, 42"},
        {&kLotto, 33, 18424, "1,2,3\r\n", "\r\n47,48,49\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        RunProgram(PressOn(*c.game, "", {Click(c.id)}));
        const std::string text = TextOf(hPole2);
        EXPECT_EQ(text.compare(0, std::string(c.first).size(), c.first), 0);
        EXPECT_EQ(text.substr(text.size() - std::string(c.last).size()), c.last);
        std::size_t breaks = std::count(text.begin(), text.end(), '\n');
        EXPECT_EQ(breaks + (text.back() == '\n' ? 0 : 1), c.sets);
    }
}

// Over the real Mini Lotto draws that "Wczytaj" shows, a press appends the whole list of its
// search, however long: every set, in the search's order, each on a line of its own.
TEST(SearchCommand, APressShowsEverySetItsSearchReturns) {
    struct Case {
        int id;
        const char* draws;
        CombinationList (*search)(const DrawLineList&);
        std::size_t sets;
    };
    const Case cases[] = {
        {23, "150", findAllNeverAppearedQuad3from4AnyOrder42_tripleg, 67828},
        {24, "100", findAllNeverAppearedQuintuple3from5AnyOrder42_tripleg, 382263},
    };
    WorkFolder folder;
    folder.write(kMiniLottoFile, FileBytes(std::string(LOTTO_DATA_DIR) + "/mini-lotto.txt"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        RunProgram(Then(ScreenOf(MiniLottoScreen).reach, {Type(54, c.draws), Click(25), Click(c.id)}));
        const std::vector<std::string> drawn = Lines(TextOf(hPole1));
        const CombinationList sets = c.search(DrawLineList(drawn.begin(), drawn.end()));
        EXPECT_EQ(sets.size(), c.sets);
        std::string expected;
        for (const std::vector<Number>& set : sets)
            expected += (expected.empty() ? "" : "\r\n") + Join(std::vector<int>(set.begin(), set.end()), ", ");
        EXPECT_TRUE(SameText(TextOf(hPole2), expected));
    }
}

// "Wyszukaj 5 z 7" appends only the whole lines within its first 699 characters.
TEST(SearchCommand, FiveOfSevenKeepsTheWholeLinesOfItsFirst699Characters) {
    std::string expected;
    for (int last = 7; last <= 80; ++last) {
        std::string line = "1, 2, 3, 4, 5, 6, " + std::to_string(last) + "\r\n";
        if (expected.size() + line.size() > 699) break;
        expected += line;
    }
    RunProgram(PressOn(kMultiMulti, "", {[] { SetWindowTextA(hPole2, "old"); }, Click(10)}));
    EXPECT_EQ(TextOf(hPole2), "old\r\n" + expected);
    EXPECT_EQ(expected.size(), 679u);
}

std::size_t Binomial(int n, int r) {
    if (r < 0 || r > n) return 0;
    std::size_t c = 1;
    for (int i = 1; i <= r; ++i) c = c * static_cast<std::size_t>(n - r + i) / static_cast<std::size_t>(i);
    return c;
}

// The set of the given index among the k-sets of 1..range in lexicographic order.
std::vector<int> NthSet(int range, int k, std::size_t index) {
    std::vector<int> set;
    for (int next = 1; static_cast<int>(set.size()) < k; ++next) {
        const std::size_t withNext = Binomial(range - next, k - static_cast<int>(set.size()) - 1);
        if (index < withNext) {
            set.push_back(next);
        } else {
            index -= withNext;
        }
    }
    return set;
}

// A list longer than a find-all search's cap: the sets up to the cap, then one line saying so,
// after the last set (between) or as the last line (after each).
TEST(SearchCommand, ListCutAtTheSearchsCapSaysSo) {
    const std::string notice = "Lista przerwana po 2000000 zestawach.";
    for (const Exhaustive& c : kExhaustive) {
        // Over no draws every set passes; "Wyszukaj 5 z 7" shows only its first 699 characters.
        if (c.shape == Shape::oneSet || c.id == 10 || Binomial(c.range, c.k) <= kFindAllRowCap) continue;
        SCOPED_TRACE("command " + std::to_string(c.id));
        RunProgram(PressOn(*c.game, "", {Click(c.id)}));
        const std::string text = TextOf(hPole2);
        const std::string first = Join(NthSet(c.range, c.k, 0), c.separator) + "\r\n";
        const std::string last = Join(NthSet(c.range, c.k, kFindAllRowCap - 1), c.separator);
        const bool between = c.shape == Shape::between;
        const std::string end = between ? "\r\n" + last + "\r\n" + notice : "\r\n" + last + "\r\n" + notice + "\r\n";
        ASSERT_GT(text.size(), first.size() + end.size());
        EXPECT_EQ(text.compare(0, first.size(), first), 0);
        EXPECT_EQ(text.substr(text.size() - end.size()), end);
        EXPECT_EQ(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')), kFindAllRowCap + (between ? 0 : 1));
    }
}

// The results field: the block alone when it was empty, else after one CR LF; an old text that
// ends in CR LF gets an empty line before the block.
TEST(SearchCommand, AppendsAfterTheOldText) {
    struct Case { const char* old; const char* results; };
    const Case cases[] = {{"", "1, 2"}, {"x", "x\r\n1, 2"}, {"x\r\n", "x\r\n\r\n1, 2"}};
    for (const Case& c : cases) {
        RunProgram(PressOn(kMultiMulti, "", {SetField(&hPole2, c.old), Click(1)}));
        EXPECT_EQ(TextOf(hPole2), c.results);
    }
}

// Exactly length characters: copies of the line, then a line of blanks, which has no numbers.
std::string Filler(std::size_t length, const std::string& line) {
    std::string text;
    while (text.size() + line.size() <= length) text += line;
    const std::size_t rest = length - text.size();
    if (rest == 1) text += "\n";
    if (rest >= 2) text += std::string(rest - 2, ' ') + "\r\n";
    return text;
}

// Mini Lotto "Wyszukaj 1" reads 99,999 characters. The filler shows every number but 41 and 42;
// the next line "41,42" decides the result.
TEST(SearchCommand, ReadsOnlyWholeLinesWithinTheReadCount) {
    std::vector<int> forty(40);
    std::iota(forty.begin(), forty.end(), 1);
    const std::string line = Join(forty, ",") + "\r\n";
    struct Case { const char* name; std::size_t cut; const char* block; };
    const Case cases[] = {
        // The cut after "41,4" would have read as the draw 41, 4.
        {"cut inside a number", 4, "41"},
        {"cut before the comma", 2, "41"},
        {"cut between CR and LF", 6, "Wszystkie liczby wystąpiły."},
        {"cut right after the line break", 7, "Wszystkie liczby wystąpiły."},
        {"the field shorter than the read count", 99999, "Wszystkie liczby wystąpiły."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string field = Filler(99999 - std::min<std::size_t>(c.cut, 7), line);
        field += "41,42\r\n" + Filler(1000, "1\r\n");
        if (c.cut == 99999) field = line + "41,42";
        RunProgram(PressOn(kMiniLotto, field, {Click(20)}));
        EXPECT_EQ(TextOf(hPole2), c.block);
    }
}

// Lines holding only a CR stay in the list and give no numbers; empty lines are dropped.
TEST(SearchCommand, SplitsTheFieldAtLineFeeds) {
    const std::string field = "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,"
                              "26,27,28,29,30,31,32,33,34,35,36,37,38,39,40,41\r\n\r\n\r\r\n";
    RunProgram(PressOn(kMiniLotto, field, {Click(20)}));
    EXPECT_EQ(TextOf(hPole2), "42");
    RunProgram(PressOn(kMiniLotto, field.substr(0, field.size() - 7) + ",42", {Click(20)}));
    EXPECT_EQ(TextOf(hPole2), "Wszystkie liczby wystąpiły.");
}

// A random search: the size of one set, the separator, and the blocks it appends.
struct Random {
    int id;
    std::size_t setSize;
    const char* separator;
    std::size_t sets;  // over no draws
    const char* noneText;
    bool touchesResultsFile;
};

const Random kRandom[] = {
    {3, 3, ", ", 1, "Wszystkie możliwe trójki wystąpiły.", true},
    {16, 5, ", ", 10, "Wszystkie możliwe piątki 5 z 80 wystąpiły.", true},
    {41, 8, ",", 1, "Nie znaleziono w limicie prób.", false},
    {42, 10, ",", 1, "Nie znaleziono w limicie prób.", false},
};

// Each line: setSize different numbers of 1..80, ascending, joined by the separator.
void ExpectSetLine(const std::string& line, const Random& c) {
    std::vector<int> numbers;
    std::size_t start = 0;
    for (;;) {
        numbers.push_back(std::stoi(line.substr(start)));
        std::size_t next = line.find(c.separator, start);
        if (next == std::string::npos) break;
        start = next + std::string(c.separator).size();
    }
    EXPECT_EQ(Join(numbers, c.separator), line);
    ASSERT_EQ(numbers.size(), c.setSize) << line;
    EXPECT_TRUE(std::is_sorted(numbers.begin(), numbers.end()) &&
                std::adjacent_find(numbers.begin(), numbers.end()) == numbers.end()) << line;
    EXPECT_GE(numbers.front(), 1);
    EXPECT_LE(numbers.back(), 80);
}

std::string PressFresh(int id, const std::string& drawn, int presses) {
    resetRandomSourceForTests();
    std::vector<UserStep> steps = PressOn(kMultiMulti, drawn, {[] {
        // To show which commands leave the results-file buttons as they were.
        EnableWindow(hPrzycisk43, FALSE);
        EnableWindow(hPrzycisk44, FALSE);
    }});
    for (int i = 0; i < presses; ++i) steps.push_back(Click(id));
    RunProgram(steps);
    return TextOf(hPole2);
}

TEST(SearchCommand, RandomSearchesRepeatAfterAFreshStartAndMoveOnWithinOne) {
    for (const Random& c : kRandom) {
        SCOPED_TRACE(c.id);
        const std::string twice = PressFresh(c.id, "", 2);
        ExpectButtonsAfter(kMultiMulti, c.id, c.touchesResultsFile);
        const std::vector<std::string> lines = Lines(twice);
        ASSERT_EQ(lines.size(), 2 * c.sets);
        for (const std::string& line : lines) ExpectSetLine(line, c);
        const std::vector<std::string> first(lines.begin(), lines.begin() + c.sets);
        const std::vector<std::string> second(lines.begin() + c.sets, lines.end());
        EXPECT_NE(first, second);
        EXPECT_EQ(PressFresh(c.id, "", 2), twice);
    }
}

// With every number drawn in one line, each random search reaches its bound.
TEST(SearchCommand, RandomSearchesShowTheirNoneText) {
    std::vector<int> all(80);
    std::iota(all.begin(), all.end(), 1);
    for (const Random& c : kRandom) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(PressFresh(c.id, Join(all, ","), 1), c.noneText);
        ExpectButtonsAfter(kMultiMulti, c.id, c.touchesResultsFile);
    }
}

// A locked button does not respond until "Wyczyść" gives it back.
TEST(SearchCommand, LockedButtonsWaitForClear) {
    RunProgram(PressOn(kMultiMulti, "", {Click(1), [] {
        EXPECT_FALSE(win32_test::click(2));
        EXPECT_FALSE(win32_test::click(15));
        EXPECT_TRUE(win32_test::click(1));
    }, Click(12), Click(2)}));
    EXPECT_EQ(TextOf(hPole2), "1, 2, 3");
}

}  // namespace

namespace {

// Every row's format, read once into its pieces, prints a set as sprintf prints it: numbers of
// one and two digits, 0, negatives, the ends of the int range, and a set shorter than the
// format, whose missing numbers print 0. A few formats beyond the rows' try the reading, one of
// them longer than a set's buffer on the stack.
TEST(SetFormat, PrintsEverySetAsSprintfDoes) {
    const std::vector<std::vector<Number>> sets = {
        {1, 2, 3, 4, 5, 6, 7, 8, 9, 9},
        {10, 21, 32, 43, 54, 65, 76, 80, 49, 42},
        {0, -1, -42, 7, -80, 0, 1, -9, 10, 99},
        {INT_MIN, INT_MAX, -2147483647, 100, 1000, 123456, -10, 5, 0, 1},
        {3},
        {},
    };
    std::vector<const char*> formats = SetFormats();
    const std::string longFormat = std::string(300, '-') + "% d" + std::string(300, '=') + "%d";
    formats.insert(formats.end(), {"% d", "%d%d", "(% d;%d)", "  %d  ", "no numbers", longFormat.c_str()});
    for (const char* format : formats) {
        const SetFormat parsed = ParseSetFormat(format);
        for (const std::vector<Number>& set : sets) {
            SCOPED_TRACE(std::string("\"") + format + "\" with " + Join(std::vector<int>(set.begin(), set.end()), " "));
            Number n[10] = {};
            std::copy(set.begin(), set.end(), n);
            char expected[1000];
            std::snprintf(expected, sizeof expected, format, n[0], n[1], n[2], n[3], n[4], n[5], n[6], n[7], n[8], n[9]);
            std::string text = "earlier\r\n";
            AppendSet(text, parsed, set.data(), set.size());
            EXPECT_EQ(text, std::string("earlier\r\n") + expected);
        }
    }
}

const char kFieldFullText[] =
    "Wyniki nie zmieszczą się już w polu „Najdłużej oczekiwane zestawy”, które mieści najwyżej 268435456 znaków, "
    "więc nie zostały dopisane. Zapisz pole przyciskiem „Zapisz znalezione”, opróżnij je przyciskiem „Wyczyść” i "
    "wyszukaj ponownie.";

void ExpectRefusals(std::size_t refusals) {
    const auto& boxes = win32_test::messageBoxes();
    ASSERT_EQ(boxes.size(), refusals);
    for (const win32_test::MessageBoxCall& box : boxes) {
        EXPECT_EQ(box.owner, win32_test::mainWindow());
        EXPECT_EQ(box.text, kFieldFullText);
        EXPECT_EQ(box.caption, "Błąd");
        EXPECT_EQ(box.flags, static_cast<UINT>(MB_ICONEXCLAMATION));
    }
}

// The results field holds at most its bound: a press whose block would pass it is refused with
// a message, the field keeping every byte it had, the buttons as after any press.
TEST(SearchCommand, ABlockPastTheFieldsBoundIsRefused) {
    // "Wyszukaj 2" over no draws: "1, 2", after a CR LF when the field holds text.
    struct Case { const char* what; std::size_t oldLength; bool appended; };
    const Case cases[] = {
        {"an empty field", 0, true},
        {"room for the line break and the block", kResultsFieldBound - 6, true},
        {"one character short", kResultsFieldBound - 5, false},
        {"a full field", kResultsFieldBound, false},
        {"a field past the bound", kResultsFieldBound + 100, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string old(c.oldLength, '7');
        RunProgram(PressOn(kMultiMulti, "", {SetFieldTo(&hPole2, old), Click(1)}));
        EXPECT_TRUE(SameText(TextOf(hPole2), c.appended ? old + (old.empty() ? "" : "\r\n") + "1, 2" : old));
        ExpectRefusals(c.appended ? 0 : 1);
        ExpectButtonsAfter(kMultiMulti, 1, true);
    }
}

// Presses one after another append their blocks until the next would pass the bound; every
// press from then on is refused, and the field keeps the blocks it had. The field starts with
// room for exactly two blocks of Mini Lotto "Wyszukaj 2 z 3" over no draws.
TEST(SearchCommand, RepeatedPressesStopAtTheBoundKeepingTheField) {
    RunProgram(PressOn(kMiniLotto, "", {Click(22)}));
    const std::string block = "\r\n" + TextOf(hPole2);
    const std::string old(kResultsFieldBound - 2 * block.size(), '7');
    RunProgram(PressOn(kMiniLotto, "", {SetFieldTo(&hPole2, old), Click(22), Click(22), Click(22), Click(22)}));
    EXPECT_TRUE(SameText(TextOf(hPole2), old + block + block));
    ExpectRefusals(2);
}

}  // namespace
