// Whole-file reads and writes, memory blocks, and the open and save dialogs.
#include "layer_fixture.h"

#include <commdlg.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

using namespace win32_test;

namespace {

// Each test gets its own new folder under /tmp from mkdtemp, on top of the main window that
// LayerTest::SetUp builds. TearDown deletes the whole folder.
class FileTest : public LayerTest {
protected:
    void SetUp() override {
        LayerTest::SetUp();
        // mkdtemp writes the random part over the XXXXXX in place, so the pattern must be a
        // writable array; the result is copied into folder afterwards.
        char pattern[] = "/tmp/win32_files_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
    }
    // The single quotes keep the folder path as one shell word.
    void TearDown() override { std::system(("rm -rf '" + folder + "'").c_str()); }

    std::string path(const std::string& name) const { return folder + "/" + name; }

    // The file is read in binary mode, so CR LF pairs and NUL bytes come back exactly as stored.
    static std::string contents(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    // The temporary stream is destroyed at the end of the statement, so the bytes are flushed and
    // the file closed before the next line reads or opens it.
    static void write(const std::string& file, const std::string& bytes) {
        std::ofstream(file, std::ios::binary) << bytes;
    }

    std::string folder;
};

// CREATE_ALWAYS empties an existing file. Share mode 0 lets no second handle open the file while
// this one is open.
HANDLE openForWrite(const std::string& file) {
    return CreateFileA(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// OPEN_EXISTING fails on a missing file. The handle shares reading only, so a later writer is
// refused.
HANDLE openForRead(const std::string& file) {
    return CreateFileA(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
}

// The explicit length keeps the embedded NUL byte and what follows it. The C-string constructor
// would stop at that byte and give 16 bytes.
const std::string kResults("1, 2\r\n3, 4, \xb9\xea\r\n\0tail", 19);

}  // namespace

TEST_F(FileTest, WrittenBytesReadBackWithTheirSize) {
    HANDLE out = openForWrite(path("wyniki.txt"));
    ASSERT_NE(out, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    ASSERT_TRUE(WriteFile(out, kResults.data(), static_cast<DWORD>(kResults.size()), &written, nullptr));
    EXPECT_EQ(written, kResults.size());
    ASSERT_TRUE(CloseHandle(out));
    EXPECT_EQ(contents(path("wyniki.txt")), kResults);

    HANDLE in = openForRead(path("wyniki.txt"));
    ASSERT_NE(in, INVALID_HANDLE_VALUE);
    // high starts at 7 so the check shows that GetFileSize really wrote 0 into the upper half of
    // the size.
    DWORD high = 7;
    DWORD size = GetFileSize(in, &high);
    EXPECT_EQ(size, kResults.size());
    EXPECT_EQ(high, 0u);
    // The buffer is prefilled with 'x', so any byte ReadFile leaves unwritten shows as a mismatch.
    std::string back(size, 'x');
    DWORD read = 0;
    ASSERT_TRUE(ReadFile(in, back.data(), size, &read, nullptr));
    EXPECT_EQ(read, size);
    EXPECT_EQ(back, kResults);
    CloseHandle(in);
}

TEST_F(FileTest, CreateAlwaysEmptiesAnExistingFile) {
    write(path("old.txt"), "old content");
    HANDLE out = openForWrite(path("old.txt"));
    ASSERT_NE(out, INVALID_HANDLE_VALUE);
    CloseHandle(out);
    EXPECT_EQ(contents(path("old.txt")), "");
}

TEST_F(FileTest, ReadingPastTheEndGivesFewerBytesNotAnError) {
    write(path("short.txt"), "abc");
    HANDLE in = openForRead(path("short.txt"));
    char buffer[16] = {};
    // read starts at 99 to prove both calls overwrite it. The second call sits at the end of the
    // file, which counts as success with 0 bytes.
    DWORD read = 99;
    EXPECT_TRUE(ReadFile(in, buffer, sizeof buffer, &read, nullptr));
    EXPECT_EQ(read, 3u);
    EXPECT_TRUE(ReadFile(in, buffer, sizeof buffer, &read, nullptr));
    EXPECT_EQ(read, 0u);
    CloseHandle(in);
}

TEST_F(FileTest, FailuresAreReportedAsWindowsDoes) {
    EXPECT_EQ(openForRead(path("missing.txt")), INVALID_HANDLE_VALUE);
    EXPECT_EQ(openForRead(folder), INVALID_HANDLE_VALUE) << "a folder is no file";
    EXPECT_EQ(openForWrite(path("no/such/folder.txt")), INVALID_HANDLE_VALUE);

    write(path("a.txt"), "abc");
    HANDLE in = openForRead(path("a.txt"));
    // count starts at 5; a failed write must reset it to 0.
    DWORD count = 5;
    EXPECT_FALSE(WriteFile(in, "x", 1, &count, nullptr)) << "opened for reading only";
    EXPECT_EQ(count, 0u);
    CloseHandle(in);
    HANDLE out = openForWrite(path("b.txt"));
    char c;
    EXPECT_FALSE(ReadFile(out, &c, 1, &count, nullptr)) << "opened for writing only";
    ASSERT_TRUE(CloseHandle(out));

    // After the close the handle is stale, so every call on it fails in the way the matching
    // Windows function reports failure.
    EXPECT_FALSE(CloseHandle(out)) << "closed already";
    EXPECT_FALSE(FlushFileBuffers(out));
    EXPECT_EQ(GetFileSize(out, nullptr), INVALID_FILE_SIZE);
    EXPECT_FALSE(ReadFile(INVALID_HANDLE_VALUE, &c, 1, &count, nullptr));
}

// A second open of a file is refused when it asks for what the first does not share, or does
// not share what the first has; a refused CREATE_ALWAYS leaves the content alone.
TEST_F(FileTest, OpensKeepTheSharingOfOtherHandles) {
    struct Open {
        DWORD access, share, disposition;
    };
    const Open readSharingBoth{GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING};
    const Open readSharingRead{GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING};
    const Open writeSharingRead{GENERIC_WRITE, FILE_SHARE_READ, OPEN_EXISTING};
    const Open writeSharingNothing{GENERIC_WRITE, 0, CREATE_ALWAYS};
    struct Case {
        const char* name;
        Open first, second;
        bool allowed;
    };
    // Take "a reader that does not share the writer's writing": the first handle writes, and the
    // second shares only reading. The second does not allow a write that is already open, so it is
    // refused.
    const Case cases[] = {
        {"two readers that share reading", readSharingRead, readSharingRead, true},
        {"a reader sharing writing beside a writer", writeSharingRead, readSharingBoth, true},
        {"a reader that does not share the writer's writing", writeSharingRead, readSharingRead, false},
        {"a writer the reader does not share", readSharingRead, writeSharingRead, false},
        {"anything beside a handle that shares nothing", writeSharingNothing, readSharingBoth, false},
        {"an emptying writer beside a reader", readSharingBoth, writeSharingNothing, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The content is rewritten before each case because a CREATE_ALWAYS open in the previous
        // case emptied the file.
        write(path("shared.txt"), "content");
        HANDLE first = CreateFileA(path("shared.txt").c_str(), c.first.access, c.first.share, nullptr,
                                   c.first.disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(first, INVALID_HANDLE_VALUE);
        // The snapshot is taken after the first open, because a first CREATE_ALWAYS handle has
        // already emptied the file legitimately.
        const std::string before = contents(path("shared.txt"));
        HANDLE second = CreateFileA(path("shared.txt").c_str(), c.second.access, c.second.share, nullptr,
                                    c.second.disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
        EXPECT_EQ(second != INVALID_HANDLE_VALUE, c.allowed);
        if (second != INVALID_HANDLE_VALUE) {
            CloseHandle(second);
        } else {
            EXPECT_EQ(contents(path("shared.txt")), before);
        }
        CloseHandle(first);
        // Closing the first handle must free the file. This shows that the refusal came only from
        // the handle still open.
        HANDLE again = CreateFileA(path("shared.txt").c_str(), c.second.access, c.second.share, nullptr,
                                   c.second.disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
        EXPECT_NE(again, INVALID_HANDLE_VALUE) << "free once the first handle is closed";
        CloseHandle(again);
    }
}

// The folder of a file is what comes before the last name of its absolute path.
TEST_F(FileTest, FullPathNamesTellTheirLastName) {
    struct Case {
        std::string name, full, last;  // last: "" when the path names a folder
    };
    // getcwd with a null buffer allocates the path; it is freed after chdir restores it at the
    // end. Moving into folder makes the relative case resolve against it.
    char* before = getcwd(nullptr, 0);
    ASSERT_EQ(chdir(folder.c_str()), 0);
    // The cases cover "." dropped, ".." taking off the folder before it, doubled slashes merged,
    // and trailing-slash paths. The last two have no file part.
    const Case cases[] = {
        {"wyniki.txt", folder + "/wyniki.txt", "wyniki.txt"},
        {"/a/b/wyniki.txt", "/a/b/wyniki.txt", "wyniki.txt"},
        {"/a/./b/../c//wyniki", "/a/c/wyniki", "wyniki"},
        {"/a/b/", "/a/b/", ""},
        {"/a/b/..", "/a/", ""},
        {"/wyniki losowa\xf1.txt", "/wyniki losowa\xf1.txt", "wyniki losowa\xf1.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        char buffer[MAX_PATH];
        // last starts at buffer, which will hold the full path. If the call left it unset, the
        // comparison would see the whole path instead of the expected name.
        char* last = buffer;
        DWORD length = GetFullPathNameA(c.name.c_str(), MAX_PATH, buffer, &last);
        ASSERT_EQ(length, c.full.size());
        EXPECT_EQ(std::string(buffer), c.full);
        EXPECT_EQ(last ? std::string(last) : "", c.last);
        // A buffer of exactly length bytes has no room for the NUL, so the call returns the size
        // needed. For "/a/b/wyniki.txt" that is 15 + 1 = 16.
        EXPECT_EQ(GetFullPathNameA(c.name.c_str(), length, buffer, &last), length + 1) << "the size it needs";
    }
    EXPECT_EQ(chdir(before), 0);
    std::free(before);
}

// The single code-page byte \xf1 in the name must be stored on disk as the two bytes \xc5\x84.
TEST_F(FileTest, NamesInCodePage1250AreUtf8OnDisk) {
    HANDLE out = openForWrite(path("wyniki losowa\xf1.txt"));
    ASSERT_NE(out, INVALID_HANDLE_VALUE);
    CloseHandle(out);
    struct stat st;
    EXPECT_EQ(stat(path("wyniki losowa\xc5\x84.txt").c_str(), &st), 0) << "the UTF-8 name";
}

TEST_F(FileTest, TemporaryNamesAreNewEmptyFilesInTheFolder) {
    char first[MAX_PATH] = "", second[MAX_PATH] = "";
    // A unique value of 0 makes the call create the file, which is why each name must exist with
    // size 0. The second call's trailing slash must not add a second separator.
    EXPECT_NE(GetTempFileNameA(folder.c_str(), "wyniki", 0, first), 0u);
    EXPECT_NE(GetTempFileNameA((folder + "/").c_str(), "wyniki", 0, second), 0u);
    EXPECT_NE(std::string(first), std::string(second));
    for (const std::string name : {first, second}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(name.rfind(folder + "/wyn", 0), 0u) << "in the folder, the prefix cut to three";
        EXPECT_EQ(name.substr(name.size() - 4), ".TMP");
        struct stat st;
        ASSERT_EQ(stat(name.c_str(), &st), 0);
        EXPECT_EQ(st.st_size, 0);
    }
    char name[MAX_PATH] = "";
    EXPECT_EQ(GetTempFileNameA(path("brak").c_str(), "wyn", 0, name), 0u) << "a folder that does not exist";
    // The folder path alone is 23 characters, so 23 + 1 + 240 = 264 is already past MAX_PATH (260)
    // before any file name is added.
    std::string deep = folder + "/" + std::string(240, 'x');
    ASSERT_EQ(mkdir(deep.c_str(), 0755), 0);
    EXPECT_EQ(GetTempFileNameA(deep.c_str(), "wyn", 0, name), 0u) << "a name longer than MAX_PATH";
    // rmdir succeeds only on an empty folder, so this also proves no file was left in it.
    EXPECT_EQ(rmdir(deep.c_str()), 0) << "and nothing made in it";
}

TEST_F(FileTest, MovingReplacesOnlyWhatWindowsWouldReplace) {
    struct Case { const char* what; const char* target; DWORD flags; bool moves; };
    const Case cases[] = {
        {"to a new name", "", 0, true},
        {"over a file, asked to", "file", MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH, true},
        {"over a file, not asked to", "file", 0, false},
        {"over a read-only file", "read-only", MOVEFILE_REPLACE_EXISTING, false},
        {"over a folder", "folder", MOVEFILE_REPLACE_EXISTING, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case moves to its own target named after the case. The source is rewritten every
        // time and unlinked at the end, in case it did not move.
        const std::string from = path("nowy.txt"), to = path("cel " + std::string(c.what));
        write(from, "nowe");
        const std::string kind = c.target;
        if (kind == "file" || kind == "read-only") write(to, "stare");
        // A read-only target is modelled as a file with mode 0444.
        if (kind == "read-only") chmod(to.c_str(), 0444);
        if (kind == "folder") mkdir(to.c_str(), 0755);
        EXPECT_EQ(MoveFileExA(from.c_str(), to.c_str(), c.flags), c.moves ? TRUE : FALSE);
        struct stat st;
        EXPECT_EQ(stat(from.c_str(), &st) == 0, !c.moves) << "the source is gone only when moved";
        if (c.moves) {
            EXPECT_EQ(contents(to), "nowe");
        } else if (kind != "folder") {
            EXPECT_EQ(contents(to), "stare");
        }
        unlink(from.c_str());
    }
}

// Windows' read-only attribute binds everyone, an administrator too.
TEST_F(FileTest, AReadOnlyFileIsNeitherWrittenNorDeleted) {
    // The folder stays writable, so plain POSIX rules would let the file be unlinked. The test
    // expects DeleteFileA to refuse anyway.
    write(path("tylko.txt"), "stare");
    chmod(path("tylko.txt").c_str(), 0444);
    EXPECT_EQ(openForWrite(path("tylko.txt")), INVALID_HANDLE_VALUE);
    EXPECT_FALSE(DeleteFileA(path("tylko.txt").c_str()));
    EXPECT_EQ(contents(path("tylko.txt")), "stare");
    HANDLE in = openForRead(path("tylko.txt"));
    EXPECT_NE(in, INVALID_HANDLE_VALUE) << "reading is allowed";
    CloseHandle(in);

    write(path("zwykly.txt"), "x");
    EXPECT_TRUE(DeleteFileA(path("zwykly.txt").c_str()));
    EXPECT_FALSE(DeleteFileA(path("zwykly.txt").c_str())) << "gone already";
}

TEST(Memory, GlobalAllocWithGptrGivesAZeroFilledBlock) {
    // GPTR asks for a fixed block filled with zeros.
    auto* block = static_cast<unsigned char*>(GlobalAlloc(GPTR, 4096));
    ASSERT_NE(block, nullptr);
    // ASSERT stops at the first nonzero byte, and the message names its index.
    for (int i = 0; i < 4096; ++i) ASSERT_EQ(block[i], 0) << "byte " << i;
    // GlobalFree returns null on success.
    EXPECT_EQ(GlobalFree(block), nullptr);
}

namespace {

// The filter literal's implicit terminator follows its last explicit \0. This gives the double NUL
// that ends the list of name and pattern pairs.
OPENFILENAMEA dialogRecord(HWND owner, char* buffer, DWORD size, DWORD flags) {
    OPENFILENAMEA ofn{};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = owner;
    ofn.lpstrFilter = "Text Files (*.txt)\0*.txt\0All Files (*.*)\0*.*\0";
    ofn.lpstrFile = buffer;
    ofn.nMaxFile = size;
    ofn.lpstrDefExt = "txt";
    ofn.Flags = flags;
    return ofn;
}

// A save needs an existing folder and asks before overwriting; an open needs the file itself to
// exist.
const DWORD kSaveFlags = OFN_EXPLORER | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
const DWORD kOpenFlags = OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;

}  // namespace

TEST_F(FileTest, TheDialogHandlerSeesTheRecordAndItsAnswerFillsThePathBuffer) {
    std::vector<FileDialogCall> calls;
    // The handler's return value is the path the user chose; the handler also records each call so
    // the test can check what the dialog was given.
    setFileDialogHandler([&](const FileDialogCall& call) {
        calls.push_back(call);
        return path("wyniki.txt");
    });
    char buffer[MAX_PATH] = "";
    OPENFILENAMEA ofn = dialogRecord(main, buffer, MAX_PATH, kSaveFlags);
    ASSERT_TRUE(GetSaveFileNameA(&ofn));
    EXPECT_EQ(std::string(buffer), path("wyniki.txt"));
    // nFileOffset and nFileExtension are byte offsets into the same buffer, for the name part and
    // the text after the dot.
    EXPECT_EQ(std::string(buffer + ofn.nFileOffset), "wyniki.txt");
    EXPECT_EQ(std::string(buffer + ofn.nFileExtension), "txt");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].owner, main);
    EXPECT_TRUE(calls[0].save);
    // The expected 46 bytes are the whole filter, including both closing NULs: 44 bytes of text
    // and separators plus 2 terminators.
    EXPECT_EQ(calls[0].filter, std::string("Text Files (*.txt)\0*.txt\0All Files (*.*)\0*.*\0\0", 46));
    EXPECT_EQ(calls[0].defExt, "txt");
    EXPECT_EQ(calls[0].flags, 0x80806u);
}

TEST_F(FileTest, DialogAnswersAsWindowsWouldReturnThem) {
    write(path("stare.txt"), "x");
    write(path("bez"), "x");
    struct Case { const char* what; bool save; std::string answer; DWORD size; bool ok; std::string chosen; };
    // An empty answer means cancel. A save into a missing folder fails. An open of "bez" gets
    // ".txt" added first, and the missing bez.txt makes it fail even though "bez" exists. A buffer
    // of 8 bytes cannot hold the path.
    const Case cases[] = {
        {"cancelled", true, "", MAX_PATH, false, ""},
        {"name without extension gets the default", true, path("nowe"), MAX_PATH, true, path("nowe.txt")},
        {"name with an extension keeps it", true, path("nowe.csv"), MAX_PATH, true, path("nowe.csv")},
        {"folder that does not exist", true, path("brak/nowe.txt"), MAX_PATH, false, ""},
        {"existing file opens", false, path("stare.txt"), MAX_PATH, true, path("stare.txt")},
        {"missing file does not open", false, path("brak.txt"), MAX_PATH, false, ""},
        {"extension added before the existence check", false, path("bez"), MAX_PATH, false, ""},
        {"path longer than the buffer", true, path("nowe.txt"), 8, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The handler captures c by reference and is replaced in every case, so it always answers
        // the current case.
        setFileDialogHandler([&](const FileDialogCall&) { return c.answer; });
        char buffer[MAX_PATH] = "";
        OPENFILENAMEA ofn = dialogRecord(main, buffer, c.size, c.save ? kSaveFlags : kOpenFlags);
        EXPECT_EQ(c.save ? GetSaveFileNameA(&ofn) : GetOpenFileNameA(&ofn), c.ok ? TRUE : FALSE);
        // On any failure the buffer must stay empty.
        EXPECT_EQ(std::string(buffer), c.chosen);
    }
}

TEST_F(FileTest, TheMainWindowTakesNoInputWhileADialogIsUp) {
    child("BUTTON", 43, WS_VISIBLE);
    // clicked starts true, so the check fails if the handler never runs, or if the click is
    // refused only outside the dialog.
    bool clicked = true;
    setFileDialogHandler([&](const FileDialogCall&) {
        clicked = click(43);
        return std::string();
    });
    char buffer[MAX_PATH] = "";
    OPENFILENAMEA ofn = dialogRecord(main, buffer, MAX_PATH, kOpenFlags);
    EXPECT_FALSE(GetOpenFileNameA(&ofn));
    EXPECT_FALSE(clicked);
    EXPECT_TRUE(click(43));
}

TEST_F(FileTest, WithoutAHandlerEveryDialogIsCancelled) {
    char buffer[MAX_PATH] = "";
    OPENFILENAMEA ofn = dialogRecord(main, buffer, MAX_PATH, kSaveFlags);
    EXPECT_FALSE(GetSaveFileNameA(&ofn));
    // With lStructSize 0 the call must fail even though a handler that would answer is now set.
    ofn.lStructSize = 0;
    setFileDialogHandler([&](const FileDialogCall&) { return path("x.txt"); });
    EXPECT_FALSE(GetSaveFileNameA(&ofn)) << "a record of the wrong size";
}
