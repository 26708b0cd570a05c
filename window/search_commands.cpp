#include "search_commands.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include <windows.h>

#include "controls.h"
#include "exhaustive_searches.h"
#include "mask_searches.h"
#include "random_searches.h"
#include "results_field.h"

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

const char kLineBreak[] = "\r\n";

// Gathers the sets of one press into its block and tells the search when the block is
// complete: after one set, at the character limit, or at the find-all searches' row cap, where
// a search's own list would be cut too.
struct BlockBuilder {
    explicit BlockBuilder(const SearchRow& searchRow) : row(searchRow), format(ParseSetFormat(searchRow.format)) {}

    const SearchRow& row;
    const SetFormat format;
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
        AppendSet(text, format, set, size);
        if (row.joiner == Joiner::afterEach) text += kLineBreak;
        if (row.joiner == Joiner::oneSet) return false;
        return row.charLimit == 0 || text.size() < row.charLimit;
    }

    std::string finish() {
        if (sets == 0) return row.noneText;
        if (row.charLimit != 0) keepWholeLines();
        if (cut) addCutNotice();
        return std::move(text);
    }

    // Only lines that fit whole within the limit are kept, never a set cut inside a number.
    void keepWholeLines() {
        if (text.size() <= row.charLimit) return;
        std::size_t end = text.rfind(kLineBreak, row.charLimit - 2);
        text.resize(end == std::string::npos ? 0 : end + 2);
    }

    void addCutNotice() {
        const std::string notice = "Lista przerwana po " + std::to_string(sets) + " zestawach.";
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

constexpr std::size_t kNumberChars = 12;  // "-2147483648" and the blank flag's blank

// Written as sprintf writes "%d" and "% d": a minus before a negative number, the blank flag's
// blank before any other. Returns the end of what it wrote.
char* WriteNumber(char* out, Number number, bool blank) {
    // Every number of a set has one or two digits.
    if (number >= 0 && number < 100) {
        if (blank) *out++ = ' ';
        if (number >= 10) *out++ = static_cast<char>('0' + number / 10);
        *out++ = static_cast<char>('0' + number % 10);
        return out;
    }
    char digits[kNumberChars];
    char* const end = digits + sizeof digits;
    char* first = end;
    std::uint32_t magnitude = number < 0 ? 0u - static_cast<std::uint32_t>(number) : static_cast<std::uint32_t>(number);
    do {
        *--first = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (number < 0)
        *--first = '-';
    else if (blank)
        *--first = ' ';
    return std::copy(first, end, out);
}

std::string TooLargeForResultsText() {
    return "Wyniki nie zmieszczą się już w polu „Najdłużej oczekiwane zestawy”, które mieści najwyżej " +
           std::to_string(kResultsFieldBound) +
           " znaków, więc nie zostały dopisane. Zapisz pole przyciskiem „Zapisz znalezione”, "
           "opróżnij je przyciskiem „Wyczyść” i wyszukaj ponownie.";
}

}  // namespace

SetFormat ParseSetFormat(const char* format) {
    SetFormat parsed;
    std::string literal;
    for (const char* c = format; *c; ++c) {
        const char* flags = c + 1;
        const char* conversion = flags;
        while (*conversion == ' ') ++conversion;
        if (*c != '%' || *conversion != 'd') {
            literal += *c;
            continue;
        }
        parsed.conversions.push_back({literal, conversion != flags});
        parsed.longest += literal.size() + kNumberChars;
        literal.clear();
        c = conversion;
    }
    parsed.after = literal;
    parsed.longest += literal.size();
    return parsed;
}

// Written on the stack and appended at once: one set is a few dozen characters, and a block
// may hold millions of them.
void AppendSet(std::string& text, const SetFormat& format, const Number* set, std::size_t size) {
    char onStack[256];
    std::vector<char> onHeap(format.longest > sizeof onStack ? format.longest : 0);
    char* const line = onHeap.empty() ? onStack : onHeap.data();
    char* out = line;
    for (std::size_t i = 0; i < format.conversions.size(); ++i) {
        const SetFormat::Conversion& c = format.conversions[i];
        out = std::copy(c.before.begin(), c.before.end(), out);
        out = WriteNumber(out, i < size ? set[i] : 0, c.blank);
    }
    out = std::copy(format.after.begin(), format.after.end(), out);
    text.append(line, out);
}

std::vector<const char*> SetFormats() {
    std::vector<const char*> formats;
    for (const SearchRow& row : kSearchRows) formats.push_back(row.format);
    return formats;
}

std::string SearchBlock(int command, const DrawLineList& lines) {
    const SearchRow* row = FindSearchRow(command);
    return row ? RunSearch(*row, lines) : std::string();
}

void SearchCommand(HWND window, int command) {
    const SearchRow* row = FindSearchRow(command);
    if (!row) return;
    LockOtherButtons(*row);
    const DrawLineList lines = ReadDrawLines(row->readCount);
    if (!AppendToResults(RunSearch(*row, lines)))
        MessageBoxA(window, TooLargeForResultsText().c_str(), "Błąd", MB_ICONEXCLAMATION);
    if (row->touchesResultsFile) EnableControls(row->group->resultsFile, TRUE);
}

DrawLineList ReadDrawLines(int readCount) {
    // One character more than is searched shows whether the read stopped inside a line; a
    // shorter field needs no buffer of the whole read count. A length that the field could
    // not count (negative) reads as a long field.
    const int length = GetWindowTextLengthA(hPole1);
    const int wanted = (length >= 0 && length < readCount ? length : readCount) + 1;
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

bool AppendToResults(std::string block) {
    // A length that the field could not count is no empty field.
    const int length = GetWindowTextLengthA(hPole2);
    if (length < 0) return false;
    const std::size_t old = static_cast<std::size_t>(length);
    const std::size_t joiner = old > 0 ? std::strlen(kLineBreak) : 0;
    if (old + joiner + block.size() > kResultsFieldBound) return false;
    if (old == 0) {
        SetWindowTextA(hPole2, block.c_str());
        return true;
    }
    // Reserved once, and the block let go before the field copies the new text: at most the
    // field's old text and two copies of the new one are held at a time.
    std::string text;
    text.reserve(old + joiner + block.size());
    text.resize(old + 1);
    const int copied = GetWindowTextA(hPole2, &text[0], length + 1);
    text.resize(copied > 0 ? static_cast<std::size_t>(copied) : 0);
    if (!text.empty()) text += kLineBreak;
    text += block;
    std::string().swap(block);
    SetWindowTextA(hPole2, text.c_str());
    return true;
}
