// Saving the results field to a file and opening it again, on real files in a fresh folder.
#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>
#include <win32_test.h>

#include "controls.h"
#include "disk.h"
#include "long_text.h"
#include "program_run.h"
#include "results_field.h"
#include "results_file.h"

namespace {

// CR LF inside, Polish letters, every byte from 0x80 up, no line break at the end.
std::string ResultsText() {
    std::string text = "1, 2\r\n3, 4, 5\r\nWszystkie pary wystąpiły.\r\n";
    for (int byte = 0x80; byte <= 0xFF; ++byte) text += static_cast<char>(byte);
    return text;
}

struct FileButtons {
    ScreenId screen;
    int save, open;
    int show, otherGames;  // the game-choice button to the screen, its "Inne gry" back
};

const FileButtons kFileButtons[] = {
    {MultiMultiScreen, 43, 44, 14, 15},
    {MiniLottoScreen, 47, 48, 27, 28},
    {LottoScreen, 45, 46, 38, 39},
};

// Every dialog is answered with this path (code page 1250); the calls are kept.
UserStep AnswerDialogs(const std::string& path, std::vector<win32_test::FileDialogCall>* calls = nullptr) {
    return [path, calls] {
        win32_test::setFileDialogHandler([path, calls](const win32_test::FileDialogCall& call) {
            if (calls) calls->push_back(call);
            return path;
        });
    };
}

// What a search leaves in the results field.
UserStep SetResults(const std::string& text) {
    return [text] { SetWindowTextA(hPole2, text.c_str()); };
}

std::string Results() { return TextOf(hPole2); }

std::vector<UserStep> On(ScreenId screen, std::initializer_list<UserStep> more) {
    return Then(ScreenOf(screen).reach, more);
}

void ExpectOneFailure(const std::string& text, const std::string& caption = "Error") {
    const auto& boxes = win32_test::messageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].owner, win32_test::mainWindow());
    EXPECT_EQ(boxes[0].text, text);
    EXPECT_EQ(boxes[0].caption, caption);
    EXPECT_EQ(boxes[0].flags, static_cast<UINT>(MB_ICONEXCLAMATION));
}

void ExpectNoMessage() {
    for (const auto& box : win32_test::messageBoxes()) ADD_FAILURE() << "message box: " << box.text;
}

}  // namespace

TEST(ResultsFile, SavedTextOpensAgainByteForByte) {
    TempFolder folder;
    const std::string file = folder / "wyniki.txt";
    std::vector<win32_test::FileDialogCall> calls;
    RunProgram(On(MultiMultiScreen, {SetResults(ResultsText()), AnswerDialogs(file, &calls), Click(43),
                                     Click(12), Click(44)}));
    ExpectNoMessage();
    EXPECT_EQ(FileBytes(file), ResultsText()) << "no BOM, no NUL, no line break added";
    EXPECT_EQ(Results(), ResultsText());
    EXPECT_EQ(Entries(folder.path), (std::set<std::string>{"wyniki.txt"}));

    ASSERT_EQ(calls.size(), 2u);
    const DWORD flags[] = {0x80806, 0x81004};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i == 0 ? "save" : "open");
        EXPECT_EQ(calls[i].save, i == 0);
        EXPECT_EQ(calls[i].owner, win32_test::mainWindow());
        EXPECT_EQ(calls[i].filter, std::string("Text Files (*.txt)\0*.txt\0All Files (*.*)\0*.*\0\0", 46));
        EXPECT_EQ(calls[i].defExt, "txt");
        EXPECT_EQ(calls[i].flags, flags[i]);
    }
}

// Whichever screen is showing, each save button writes the one results field and each open
// button fills it: saved on one game's screen, opened on another's.
TEST(ResultsFile, EveryScreensButtonsActOnTheSameField) {
    for (const FileButtons& saving : kFileButtons) {
        for (const FileButtons& opening : kFileButtons) {
            SCOPED_TRACE("save " + std::to_string(saving.save) + ", open " + std::to_string(opening.open));
            TempFolder folder;
            const std::string saved = folder / "zapis.txt";
            const std::string opened = folder / "odczyt.txt";
            WriteBytes(opened, "7, 8\r\n9");
            RunProgram(On(saving.screen, {SetResults("1, 2"), AnswerDialogs(saved), Click(saving.save),
                                          Click(saving.otherGames), Click(opening.show),
                                          AnswerDialogs(opened), Click(opening.open)}));
            ExpectNoMessage();
            EXPECT_EQ(FileBytes(saved), "1, 2");
            EXPECT_EQ(Results(), "7, 8\r\n9");
        }
    }
}

TEST(ResultsFile, AnEmptyFieldReportsFailureAndTouchesNoFile) {
    TempFolder folder;
    WriteBytes(folder / "stary.txt", "1, 2\r\n");
    for (const char* name : {"stary.txt", "nowy.txt"}) {
        SCOPED_TRACE(name);
        RunProgram(On(LottoScreen, {AnswerDialogs(folder / name), Click(45)}));
        ExpectOneFailure("Save file failed.");
        EXPECT_EQ(FileBytes(folder / "stary.txt"), "1, 2\r\n");
        EXPECT_EQ(Entries(folder.path), (std::set<std::string>{"stary.txt"}));
    }
}

// The file's bytes up to its first NUL replace the whole text of the field.
TEST(ResultsFile, OpeningTakesTheFileUpToItsFirstNul) {
    struct Case { const char* what; std::string bytes; std::string text; };
    const Case cases[] = {
        {"a NUL inside", std::string("1, 2\r\n\0" "3, 4", 11), "1, 2\r\n"},
        {"a NUL first", std::string("\0" "1, 2", 5), ""},
        {"an empty file", "", ""},
        {"a shorter text", "9", "9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        WriteBytes(folder / "wyniki.txt", c.bytes);
        RunProgram(On(MiniLottoScreen, {SetResults("dawne wyniki\r\n1, 2, 3"), AnswerDialogs(folder / "wyniki.txt"),
                                        Click(48)}));
        ExpectNoMessage();
        EXPECT_EQ(Results(), c.text);
    }
}

// What a search appends comes after one CR LF at the end of the opened text.
TEST(ResultsFile, OpeningReplacesTheFieldAndTheNextSearchAppendsAfterIt) {
    TempFolder folder;
    WriteBytes(folder / "wyniki.txt", "7, 8\r\n9");
    RunProgram(On(MultiMultiScreen, {SetResults("dawne wyniki"), AnswerDialogs(folder / "wyniki.txt"), Click(44),
                                     [] { EXPECT_EQ(Results(), "7, 8\r\n9"); }, Click(1)}));
    ExpectNoMessage();
    EXPECT_EQ(Results(), "7, 8\r\n9\r\n1, 2");
}

// A cancelled dialog, or one that refuses the name, leaves window and files as they were.
TEST(ResultsFile, ACancelledOrRefusedDialogChangesNothing) {
    TempFolder folder;
    WriteBytes(folder / "stary.txt", "1, 2");
    struct Case { const char* what; int button; std::string answer; };
    const Case cases[] = {
        {"save cancelled", 43, ""},
        {"open cancelled", 44, ""},
        {"save into a folder that does not exist", 43, folder / "brak/wyniki.txt"},
        {"open a file that does not exist", 44, folder / "brak.txt"},
        {"a path longer than the dialog's buffer", 43, folder / std::string(260, 'x')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string before;
        RunProgram(On(MultiMultiScreen, {SetResults("3, 4"), AnswerDialogs(c.answer),
                                         [&] { before = DescribeControls(); }, Click(c.button),
                                         [&] { EXPECT_EQ(DescribeControls(), before); }}));
        ExpectNoMessage();
        EXPECT_EQ(Entries(folder.path), (std::set<std::string>{"stary.txt"}));
        EXPECT_EQ(FileBytes(folder / "stary.txt"), "1, 2");
    }
}

// The dialog keeps such a name from SaveFile; called with one, it fails and makes nothing.
TEST(ResultsFile, SaveFileIntoAMissingFolderFails) {
    TempFolder folder;
    RunProgram({SetResults("1, 2")});
    EXPECT_EQ(SaveFile(hPole2, (folder / "brak/wyniki.txt").c_str()), 0);
    EXPECT_EQ(Entries(folder.path), std::set<std::string>{});
}

namespace {

// What stands at the chosen name before saving. Names are given on disk (UTF-8) and as the
// program has them (code page 1250), both in escapes: literals are compiled to code page 1250.
struct Target {
    const char* what;
    const char* utf8Name;
    const char* cp1250Name;
    void (*make)(const std::string& path);
    bool writable;
};

void Nothing(const std::string&) {}
void LongerFile(const std::string& path) { WriteBytes(path, ResultsText() + ResultsText()); }
void ReadOnlyFile(const std::string& path) {
    WriteBytes(path, "1, 2");
    chmod(path.c_str(), 0444);
}
void Folder(const std::string& path) { mkdir(path.c_str(), 0755); }

const Target kTargets[] = {
    {"missing", "wyniki.txt", "wyniki.txt", Nothing, true},
    {"existing, longer than the text", "wyniki.txt", "wyniki.txt", LongerFile, true},
    {"read-only", "wyniki.txt", "wyniki.txt", ReadOnlyFile, false},
    {"a folder of that name", "wyniki.txt", "wyniki.txt", Folder, false},
    {"Polish letters", "\xc5\xbb\xc3\xb3\xc5\x82te \xc5\x82\xc4\x85ki \xc4\x99\xc5\x9b.txt",
     "\xaf\xf3\xb3te \xb3\xb9ki \xea\x9c.txt", LongerFile, true},
};

}  // namespace

// Every file call of a save is made to fail in turn (the temporary name, the open, the write,
// the flush, the close, the move), then none: a failure is reported once and leaves the target
// as it was, a success holds the text; no temporary file is ever left behind.
TEST(ResultsFile, SavingFailsAtEachStepWithoutHarmingTheTarget) {
    for (const Target& target : kTargets) {
        bool faultHit = true;
        for (int failing = 1; faultHit; ++failing) {
            SCOPED_TRACE(std::string(target.what) + ", file call " + std::to_string(failing) + " failing");
            TempFolder folder;
            const std::string onDisk = folder / target.utf8Name;
            target.make(onDisk);
            const std::string before = Describe(onDisk);
            const std::set<std::string> entriesBefore = Entries(folder.path);
            RunProgram(On(MultiMultiScreen, {SetResults(ResultsText()), AnswerDialogs(folder / target.cp1250Name),
                                             [&] { win32_test::failFileCall(failing); }, Click(43),
                                             [&] { faultHit = win32_test::fileFaultHit(); }}));
            if (faultHit || !target.writable) {
                ExpectOneFailure("Save file failed.");
                EXPECT_EQ(Describe(onDisk), before);
                EXPECT_EQ(Entries(folder.path), entriesBefore);
                continue;
            }
            ExpectNoMessage();
            EXPECT_EQ(Entries(folder.path), (std::set<std::string>{target.utf8Name}));
            RunProgram(On(MultiMultiScreen, {AnswerDialogs(folder / target.cp1250Name), Click(44)}));
            EXPECT_EQ(Results(), ResultsText());
            EXPECT_EQ(FileBytes(onDisk), ResultsText());
        }
    }
}

// Wine's replace takes a read-only target; the program asks for the attribute itself, so the
// save fails and the file stays, also on a layer that lets the replace through.
TEST(ResultsFile, SavingOverAReadOnlyFileFailsWhereTheReplaceWouldTakeIt) {
    TempFolder folder;
    const std::string path = folder / "wyniki.txt";
    ReadOnlyFile(path);
    const std::string before = Describe(path);
    RunProgram(On(MultiMultiScreen, {SetResults(ResultsText()), AnswerDialogs(path),
                                     [] { win32_test::laxAsWine(true); }, Click(43)}));
    ExpectOneFailure("Save file failed.");
    EXPECT_EQ(Describe(path), before);
    EXPECT_EQ(Entries(folder.path), (std::set<std::string>{"wyniki.txt"}));
}

// Every file call of an open is made to fail in turn: the field either keeps its text with
// the failure reported once, or holds the file's text.
TEST(ResultsFile, OpeningFailsAtEachStepKeepingTheField) {
    bool faultHit = true;
    for (int failing = 1; faultHit; ++failing) {
        SCOPED_TRACE("file call " + std::to_string(failing) + " failing");
        TempFolder folder;
        WriteBytes(folder / "wyniki.txt", ResultsText());
        RunProgram(On(LottoScreen, {SetResults("dawne"), AnswerDialogs(folder / "wyniki.txt"),
                                    [&] { win32_test::failFileCall(failing); }, Click(46),
                                    [&] { faultHit = win32_test::fileFaultHit(); }}));
        if (Results() == "dawne") {
            ExpectOneFailure("Load of file failed.");
        } else {
            ExpectNoMessage();
            EXPECT_EQ(Results(), ResultsText());
        }
    }
}

namespace {

// A file of that size whose bytes are lines of numbers, or, sparse on disk, zeros but for the
// lines at its end.
void MakeResultsFile(const std::string& path, std::uint64_t size, bool sparse) {
    const std::string line = "1, 2, 3\r\n";
    std::string tail;
    while (tail.size() + line.size() <= std::min<std::uint64_t>(size, 1000)) tail += line;
    if (!sparse) {
        std::string bytes;
        while (bytes.size() + line.size() <= size) bytes += line;
        bytes.resize(size, '9');
        WriteBytes(path, bytes);
        return;
    }
    WriteBytes(path, "");
    ASSERT_EQ(truncate(path.c_str(), static_cast<off_t>(size - tail.size())), 0);
    std::ofstream(path, std::ios::binary | std::ios::app) << tail;
}

const char kFileTooLargeText[] =
    "Plik jest za duży dla pola „Najdłużej oczekiwane zestawy”, które mieści najwyżej 268435456 znaków, "
    "więc nie został otwarty.";

}  // namespace

// A file up to the results field's bound opens whole; a larger one, beyond the int range or
// beyond 32 bits of size among them, is refused before it is read, with its own message, and
// the field keeps its text.
TEST(ResultsFile, AFileLargerThanTheFieldIsRefused) {
    struct Case { const char* what; std::uint64_t size; bool sparse; bool opens; };
    const Case cases[] = {
        {"at the bound", kResultsFieldBound, false, true},
        {"one byte more", kResultsFieldBound + 1, true, false},
        {"1 GB", std::uint64_t{1} << 30, true, false},
        {"2.2 GB, past the int range", 2'200'000'000, true, false},
        // Its size's low 32 bits alone would read as a file of 1,000 bytes.
        {"4 GB and 1,000 bytes", (std::uint64_t{1} << 32) + 1000, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        MakeResultsFile(folder / "wyniki.txt", c.size, c.sparse);
        RunProgram(On(MultiMultiScreen, {SetResults("dawne"), AnswerDialogs(folder / "wyniki.txt"), Click(44)}));
        if (c.opens) {
            ExpectNoMessage();
            EXPECT_TRUE(SameText(Results(), FileBytes(folder / "wyniki.txt")));
            continue;
        }
        EXPECT_EQ(Results(), "dawne");
        ExpectOneFailure(kFileTooLargeText, "Błąd");
    }
}
