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

class FileTest : public LayerTest {
protected:
    void SetUp() override {
        LayerTest::SetUp();
        char pattern[] = "/tmp/win32_files_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
    }
    void TearDown() override { std::system(("rm -rf '" + folder + "'").c_str()); }

    std::string path(const std::string& name) const { return folder + "/" + name; }

    static std::string contents(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    static void write(const std::string& file, const std::string& bytes) {
        std::ofstream(file, std::ios::binary) << bytes;
    }

    std::string folder;
};

HANDLE openForWrite(const std::string& file) {
    return CreateFileA(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
}

HANDLE openForRead(const std::string& file) {
    return CreateFileA(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
}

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
    DWORD high = 7;
    DWORD size = GetFileSize(in, &high);
    EXPECT_EQ(size, kResults.size());
    EXPECT_EQ(high, 0u);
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
    DWORD count = 5;
    EXPECT_FALSE(WriteFile(in, "x", 1, &count, nullptr)) << "opened for reading only";
    EXPECT_EQ(count, 0u);
    CloseHandle(in);
    HANDLE out = openForWrite(path("b.txt"));
    char c;
    EXPECT_FALSE(ReadFile(out, &c, 1, &count, nullptr)) << "opened for writing only";
    ASSERT_TRUE(CloseHandle(out));

    EXPECT_FALSE(CloseHandle(out)) << "closed already";
    EXPECT_EQ(GetFileSize(out, nullptr), INVALID_FILE_SIZE);
    EXPECT_FALSE(ReadFile(INVALID_HANDLE_VALUE, &c, 1, &count, nullptr));
}

TEST_F(FileTest, NamesInCodePage1250AreUtf8OnDisk) {
    HANDLE out = openForWrite(path("wyniki losowa\xf1.txt"));
    ASSERT_NE(out, INVALID_HANDLE_VALUE);
    CloseHandle(out);
    struct stat st;
    EXPECT_EQ(stat(path("wyniki losowa\xc5\x84.txt").c_str(), &st), 0) << "the UTF-8 name";
}

TEST(Memory, GlobalAllocWithGptrGivesAZeroFilledBlock) {
    auto* block = static_cast<unsigned char*>(GlobalAlloc(GPTR, 4096));
    ASSERT_NE(block, nullptr);
    for (int i = 0; i < 4096; ++i) ASSERT_EQ(block[i], 0) << "byte " << i;
    EXPECT_EQ(GlobalFree(block), nullptr);
}

namespace {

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

const DWORD kSaveFlags = OFN_EXPLORER | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
const DWORD kOpenFlags = OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;

}  // namespace

TEST_F(FileTest, TheDialogHandlerSeesTheRecordAndItsAnswerFillsThePathBuffer) {
    std::vector<FileDialogCall> calls;
    setFileDialogHandler([&](const FileDialogCall& call) {
        calls.push_back(call);
        return path("wyniki.txt");
    });
    char buffer[MAX_PATH] = "";
    OPENFILENAMEA ofn = dialogRecord(main, buffer, MAX_PATH, kSaveFlags);
    ASSERT_TRUE(GetSaveFileNameA(&ofn));
    EXPECT_EQ(std::string(buffer), path("wyniki.txt"));
    EXPECT_EQ(std::string(buffer + ofn.nFileOffset), "wyniki.txt");
    EXPECT_EQ(std::string(buffer + ofn.nFileExtension), "txt");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].owner, main);
    EXPECT_TRUE(calls[0].save);
    EXPECT_EQ(calls[0].filter, std::string("Text Files (*.txt)\0*.txt\0All Files (*.*)\0*.*\0\0", 46));
    EXPECT_EQ(calls[0].defExt, "txt");
    EXPECT_EQ(calls[0].flags, 0x80806u);
}

TEST_F(FileTest, DialogAnswersAsWindowsWouldReturnThem) {
    write(path("stare.txt"), "x");
    write(path("bez"), "x");
    struct Case { const char* what; bool save; std::string answer; DWORD size; bool ok; std::string chosen; };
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
        setFileDialogHandler([&](const FileDialogCall&) { return c.answer; });
        char buffer[MAX_PATH] = "";
        OPENFILENAMEA ofn = dialogRecord(main, buffer, c.size, c.save ? kSaveFlags : kOpenFlags);
        EXPECT_EQ(c.save ? GetSaveFileNameA(&ofn) : GetOpenFileNameA(&ofn), c.ok ? TRUE : FALSE);
        EXPECT_EQ(std::string(buffer), c.chosen);
    }
}

TEST_F(FileTest, TheMainWindowTakesNoInputWhileADialogIsUp) {
    child("BUTTON", 43, WS_VISIBLE);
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
    ofn.lStructSize = 0;
    setFileDialogHandler([&](const FileDialogCall&) { return path("x.txt"); });
    EXPECT_FALSE(GetSaveFileNameA(&ofn)) << "a record of the wrong size";
}
