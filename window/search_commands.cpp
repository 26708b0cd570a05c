#include "search_commands.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <vector>

#include <windows.h>

#include "controls.h"
#include "exhaustive_searches.h"
#include "mask_searches.h"
#include "random_searches.h"

namespace {

// The buttons that a press on one screen locks while it runs.
struct ButtonGroup {
    Controls searches;
    HWND* otherGames;
    Controls resultsFile;  // "Zapisz znalezione", "Otwórz znalezione"
};

const ButtonGroup kMultiMulti = {
    {&hPrzycisk1, &hPrzycisk2, &hPrzycisk3, &hPrzycisk4, &hPrzycisk5, &hPrzycisk6, &hPrzycisk7,
     &hPrzycisk8, &hPrzycisk9, &hPrzycisk10, &hPrzycisk11, &hPrzycisk16, &hPrzycisk41,
     &hPrzycisk42},
    &hPrzycisk15,
    {&hPrzycisk43, &hPrzycisk44}};
const ButtonGroup kMiniLotto = {
    {&hPrzycisk20, &hPrzycisk21, &hPrzycisk22, &hPrzycisk23, &hPrzycisk24},
    &hPrzycisk28,
    {&hPrzycisk47, &hPrzycisk48}};
const ButtonGroup kLotto = {
    {&hPrzycisk30, &hPrzycisk31, &hPrzycisk32, &hPrzycisk33, &hPrzycisk34, &hPrzycisk35},
    &hPrzycisk39,
    {&hPrzycisk45, &hPrzycisk46}};

// How the texts of several sets form one block.
enum class Joiner {
    oneSet,        // the first set only
    between,       // CR LF between two sets, none after the last
    afterEach,     // CR LF after every set
    concatenated,  // nothing: the format ends in its own CR LF
};

using RandomSearch = CombinationList (*)(const DrawLineList&);

// An exhaustive search is streamed through the engine, so that a command that shows only a
// few of its sets stops as soon as it has them; a random search returns its few sets whole.
struct Search {
    const ExhaustiveKind* kind;
    RandomSearch random;
};

constexpr Search exhaustive(const ExhaustiveKind& kind) { return {&kind, nullptr}; }
constexpr Search drawn(RandomSearch random) { return {nullptr, random}; }

CombinationList drawnTriple(const DrawLineList& lines) {
    std::vector<Number> triple = findNeverAppearedTripleInFlight(lines);
    return triple.empty() ? CombinationList{} : CombinationList{triple};
}

struct SearchRow {
    int id;
    const ButtonGroup* group;
    int readCount;  // at most readCount - 1 characters of the drawn-numbers field are searched
    Search search;
    const char* format;  // one "%d" per number of a set
    Joiner joiner;
    const char* noneText;
    std::size_t charLimit;    // 0, or the most characters of the block that are appended
    bool touchesResultsFile;  // the results-file buttons are locked while the search runs
};

// Tested in this order, like the window's dispatch.
const SearchRow kSearchRows[] = {
    {1, &kMultiMulti, 100000, exhaustive(kinds::pair80), "%d, %d", Joiner::oneSet,
     "Wszystkie pary wystąpiły.", 0, true},
    {2, &kMultiMulti, 699999, exhaustive(kinds::tripleFromPairs80), "%d, %d, %d", Joiner::oneSet,
     "Wszystkie pary w trójkach wystąpiły.", 0, true},
    {3, &kMultiMulti, 900000, drawn(drawnTriple), "%d, %d, %d", Joiner::oneSet,
     "Wszystkie możliwe trójki wystąpiły.", 0, true},
    {4, &kMultiMulti, 100000, exhaustive(kinds::quads3from4), "%d, %d, %d, %d", Joiner::between,
     "Wszystkie możliwe trójki z czwórek wystąpiły.", 0, true},
    {5, &kMultiMulti, 700000, exhaustive(kinds::quad4from4), "%d, %d, %d, %d", Joiner::between,
     "Wszystkie możliwe czwórki 4 z 4 wystąpiły.", 0, true},
    {6, &kMultiMulti, 600000, exhaustive(kinds::quintuple3from5), "%d, %d, %d, %d, %d",
     Joiner::between, "Wszystkie możliwe trójki w piątkach wystąpiły.", 0, true},
    {7, &kMultiMulti, 100000, exhaustive(kinds::quint4from5), "%d, %d, %d, %d, %d",
     Joiner::between, "Wszystkie możliwe czwórki z piątek wystąpiły.", 0, true},
    {8, &kMultiMulti, 100000, exhaustive(kinds::sextuple4from6), "%d, %d, %d, %d, %d, %d",
     Joiner::afterEach, "Wszystkie możliwe czwórki z szóstek wystąpiły.", 0, true},
    {9, &kMultiMulti, 900000, exhaustive(kinds::sextuple5from6), "%d, %d, %d, %d, %d, %d",
     Joiner::between, "Wszystkie możliwe piątki z szóstek wystąpiły.", 0, true},
    {10, &kMultiMulti, 699999, exhaustive(kinds::sevens5from7), "%d, %d, %d, %d, %d, %d, %d",
     Joiner::afterEach, "Wszystkie piątki w siódemkach wystąpiły.", 699, true},
    {11, &kMultiMulti, 699999, exhaustive(kinds::octs5from8), "%d, %d, %d, %d, %d, %d, %d, %d",
     Joiner::oneSet, "Wszystkie piątki w ósemkach wystąpiły.", 0, true},
    {16, &kMultiMulti, 1000000, drawn(findTenNeverAppearedQuint5from80), "%d, %d, %d, %d, %d",
     Joiner::between, "Wszystkie możliwe piątki 5 z 80 wystąpiły.", 0, true},
    {41, &kMultiMulti, 4000000, drawn(findEightWithoutSixOverlap), "%d,%d,%d,%d,%d,%d,%d,%d",
     Joiner::between, "Nie znaleziono w limicie prób.", 0, false},
    {42, &kMultiMulti, 4000000, drawn(findTenNeverHaving7Common),
     "%d,%d,%d,%d,%d,%d,%d,%d,%d,%d", Joiner::between, "Nie znaleziono w limicie prób.", 0, false},

    {20, &kMiniLotto, 100000, exhaustive(kinds::single42), "%d", Joiner::oneSet,
     "Wszystkie liczby wystąpiły.", 0, true},
    {21, &kMiniLotto, 100000, exhaustive(kinds::pairs42), "%d, %d\r\n", Joiner::concatenated,
     "Wszystkie pary wystąpiły.", 0, true},
    {22, &kMiniLotto, 100000, exhaustive(kinds::triple2from3_42), "%d, %d, %d", Joiner::between,
     "Wszystkie trójki wystąpiły.", 0, true},
    {23, &kMiniLotto, 100000, exhaustive(kinds::quad3from4_42), "%d, %d, %d, %d", Joiner::between,
     "Wszystkie czwórki wystąpiły.", 0, true},
    {24, &kMiniLotto, 100000, exhaustive(kinds::quintuple3from5_42), "%d, %d, %d, %d, %d",
     Joiner::between, "Wszystkie piątki 1–42 zawierają trójki, które już wystąpiły.", 0, true},

    {30, &kLotto, 100000, exhaustive(kinds::single49), "%d", Joiner::oneSet,
     "Wszystkie liczby wystąpiły.", 0, true},
    {31, &kLotto, 100000, exhaustive(kinds::pair49), "%d, %d", Joiner::oneSet,
     "Wszystkie pary wystąpiły.", 0, true},
    {32, &kLotto, 100000, exhaustive(kinds::tripleFromPairs49), "%d, %d, %d", Joiner::oneSet,
     "Wszystkie trójki wystąpiły.", 0, true},
    // Its lines end in CR LF as the sets are added, the last one too.
    {33, &kLotto, 900000, exhaustive(kinds::triple49), "%d,%d,%d", Joiner::afterEach,
     "Wszystkie trójki wystąpiły.", 0, true},
    {34, &kLotto, 100000, exhaustive(kinds::quadrupleFromTriples49), "%d, %d, %d, %d",
     Joiner::oneSet, "Nie znaleziono: wszystkie czwórki z nowymi trójkami wystąpiły.", 0, true},
    // The blank flag of the fourth conversion prints a blank before the number: 1, 2, 3, 4, 5.
    {35, &kLotto, 100000, exhaustive(kinds::quintupleFromTriples49), "%d, %d, %d,% d, %d",
     Joiner::oneSet, "Nie znaleziono: wszystkie piątki z nowymi trójkami wystąpiły.", 0, true},
};

const SearchRow* FindSearchRow(int command) {
    for (const SearchRow& row : kSearchRows) {
        if (row.id == command) return &row;
    }
    return nullptr;
}

constexpr int kMostNumbersInSet = 10;
const char kLineBreak[] = "\r\n";

std::string FormatSet(const char* format, const Number* set, std::size_t size) {
    Number n[kMostNumbersInSet] = {};
    for (std::size_t i = 0; i < size && i < kMostNumbersInSet; ++i) n[i] = set[i];
    char text[200];
    // A format converts as many numbers as its set has; the arguments after them are unused.
    std::snprintf(text, sizeof text, format, n[0], n[1], n[2], n[3], n[4], n[5], n[6], n[7], n[8],
                  n[9]);
    return text;
}

// Gathers the sets of one press into its block and tells the search when the block is
// complete: after one set, at the character limit, or at the row cap.
struct BlockBuilder {
    explicit BlockBuilder(const SearchRow& searchRow) : row(searchRow) {}

    const SearchRow& row;
    std::string text;
    std::size_t sets = 0;
    bool cut = false;

    // Returns whether the search should go on.
    bool add(const Number* set, std::size_t size) {
        if (sets == kFindAllRowCap) {
            cut = true;
            return false;
        }
        ++sets;
        if (row.joiner == Joiner::between && !text.empty()) text += kLineBreak;
        text += FormatSet(row.format, set, size);
        if (row.joiner == Joiner::afterEach) text += kLineBreak;
        if (row.joiner == Joiner::oneSet) return false;
        return row.charLimit == 0 || text.size() < row.charLimit;
    }

    std::string finish() {
        if (sets == 0) return row.noneText;
        if (row.charLimit != 0) keepWholeLines();
        if (cut) addCutNotice();
        return text;
    }

    // Only lines that fit whole within the limit are kept, never a set cut inside a number.
    void keepWholeLines() {
        if (text.size() <= row.charLimit) return;
        std::size_t end = text.rfind(kLineBreak, row.charLimit - 2);
        text.resize(end == std::string::npos ? 0 : end + 2);
    }

    void addCutNotice() {
        char notice[100];
        std::snprintf(notice, sizeof notice, "Lista przerwana po %d zestawach.", static_cast<int>(sets));
        if (row.joiner == Joiner::between) {
            text += kLineBreak;
            text += notice;
        } else {
            text += notice;
            text += kLineBreak;
        }
    }
};

std::string RunSearch(const SearchRow& row, const DrawLineList& lines) {
    BlockBuilder block(row);
    if (row.search.kind) {
        const ExhaustiveKind& kind = *row.search.kind;
        forEachNeverAppeared(collectAppeared(kind, lines), kind.setSize, [&](const Number* set) {
            return block.add(set, static_cast<std::size_t>(kind.setSize));
        });
    } else {
        for (const std::vector<Number>& set : row.search.random(lines)) {
            if (!block.add(set.data(), set.size())) break;
        }
    }
    return block.finish();
}

void LockOtherButtons(const SearchRow& row) {
    const ButtonGroup& group = *row.group;
    for (HWND* button : group.searches) {
        if (GetDlgCtrlID(*button) != row.id) EnableWindow(*button, FALSE);
    }
    EnableWindow(*group.otherGames, FALSE);
    if (row.touchesResultsFile) EnableControls(group.resultsFile, FALSE);
}

bool IsLineBreak(char c) { return c == '\r' || c == '\n'; }

}  // namespace

void SearchCommand(int command) {
    const SearchRow* row = FindSearchRow(command);
    if (!row) return;
    LockOtherButtons(*row);
    const DrawLineList lines = ReadDrawLines(row->readCount);
    AppendToResults(RunSearch(*row, lines));
    if (row->touchesResultsFile) EnableControls(row->group->resultsFile, TRUE);
}

DrawLineList ReadDrawLines(int readCount) {
    // One character more than is searched shows whether the read stopped inside a line; a
    // shorter field needs no buffer of the whole read count.
    const int wanted = std::min(GetWindowTextLengthA(hPole1), readCount) + 1;
    std::string text(static_cast<std::size_t>(wanted), '\0');
    int copied = GetWindowTextA(hPole1, &text[0], wanted);
    text.resize(copied > 0 ? static_cast<std::size_t>(copied) : 0);
    const std::size_t searched = static_cast<std::size_t>(readCount - 1);
    if (text.size() > searched) {
        const bool lastLineWhole = IsLineBreak(text[searched]);
        text.resize(searched);
        // A line cut short would read as a different draw: its last number shortened.
        if (!lastLineWhole) {
            std::size_t lastBreak = text.rfind('\n');
            text.resize(lastBreak == std::string::npos ? 0 : lastBreak + 1);
        }
    }
    return SplitIntoDrawLines(text);
}

DrawLineList SplitIntoDrawLines(const std::string& text) {
    DrawLineList lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        if (end > start) lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

void AppendToResults(const std::string& block) {
    std::string text;
    int length = GetWindowTextLengthA(hPole2);
    if (length > 0) {
        text.assign(static_cast<std::size_t>(length) + 1, '\0');
        int copied = GetWindowTextA(hPole2, &text[0], length + 1);
        text.resize(copied > 0 ? static_cast<std::size_t>(copied) : 0);
    }
    if (!text.empty()) text += kLineBreak;
    text += block;
    SetWindowTextA(hPole2, text.c_str());
}
