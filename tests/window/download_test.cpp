// Refreshing the draw-history files from a real HTTPS server on 127.0.0.1, which the test starts
// with a certificate authority of its own. The program runs in a fresh folder.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <win32_test.h>

#include "disk.h"
#include "controls.h"
#include "download.h"
#include "https_test_server.h"
#include "program_run.h"

namespace {

// In download order, as on disk (UTF-8) and as the server names them, with the count of numbers
// of a draw of the game.
struct HistoryFile {
    const char* onDisk;
    const char* served;
    int numbers;
};

const HistoryFile kHistoryFiles[] = {
    {kMultiMultiFile, "Multi.txt", 20},
    {kLottoFile, "Lotto.txt", 6},
    {kMiniLottoFile, "MiniLotto.txt", 5},
};

const char kRequests[] = "//Multi.txt\n//Lotto.txt\n//MiniLotto.txt\n";

// The game's numbers of one draw, from first on.
std::string Numbers(const HistoryFile& file, int first) {
    std::string numbers;
    for (int n = first; n < first + file.numbers; ++n) numbers += (numbers.empty() ? "" : ",") + std::to_string(n);
    return numbers;
}

// The draws here before the download: as many as a short real history has, so that a body cut
// in half holds fewer of them. Each ends in the server's name for the file.
constexpr int kOldDraws = 10;

std::string OldHistory(const HistoryFile& file) {
    std::string draws;
    for (int i = 1; i <= kOldDraws; ++i)
        draws += std::to_string(i) + ". 31.12.2024 " + Numbers(file, i) + " " + file.served + "\r\n";
    return draws;
}

// The old draws and two new ones, then bytes from 0x80 up, to show they arrive unchanged: that
// last line holds no space, so it is no draw and "Wczytaj" shows only the two before it.
std::string NewHistory(const HistoryFile& file) {
    std::string bytes = OldHistory(file) + "11. 01.01.2025 " + Numbers(file, 11) + " " + file.served +
                        "\r\n12. 02.01.2025 " + Numbers(file, 12) + "\r\n";
    for (int byte = 0x80; byte <= 0xFF; ++byte) bytes += static_cast<char>(byte);
    return bytes;
}

constexpr int kNewDraws = kOldDraws + 2;

// n draws of the game, each ended as given, the last by lastEnd.
std::string NumberedDraws(const HistoryFile& file, int n, const std::string& end, const std::string& lastEnd) {
    std::string lines;
    for (int i = 1; i <= n; ++i) lines += std::to_string(i) + ". 31.12.2024 " + Numbers(file, 1) + (i < n ? end : lastEnd);
    return lines;
}

std::string RealHistory(const char* name) { return FileBytes(std::string(LOTTO_DATA_DIR) + "/" + name); }

// The layer trusts the given authority (the system's store for "") and takes the download
// server's connections to 127.0.0.1:port; a connection not set up within two seconds fails, a
// stalled transfer after one, whatever the program asks for.
UserStep UseServer(int port, const std::string& trust) {
    return [port, trust] {
        win32_test::setDownloadTrust(trust);
        win32_test::redirectDownloads(DownloadServer, port);
        win32_test::setDownloadTimeouts(2, 1);
    };
}

// The layer as Windows is, or as lax as Wine (S_OK for any transfer that got its headers, a
// read-only file replaced): the program must keep every history file whole either way.
struct Layer {
    const char* what;
    bool laxAsWine;
};

const Layer kLayers[] = {{"the layer as Windows", false}, {"the layer as lax as Wine", true}};

class Download : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        pki = new TempFolder;
        served = new TempFolder;
        ASSERT_TRUE(MakeAuthority(pki->path, "ca") && MakeAuthority(pki->path, "other"));
        ASSERT_TRUE(MakeCertificate(pki->path, "ca", "server", DownloadServer));
        ASSERT_TRUE(MakeCertificate(pki->path, "ca", "wrong-name", "wrong-host.invalid"));
        ASSERT_TRUE(MakeSelfSigned(pki->path, "self-signed", DownloadServer));
        server = StartServer(*pki / "server.pem", *pki / "server.key", served->path);
        wrongHost = StartServer(*pki / "wrong-name.pem", *pki / "wrong-name.key", served->path);
    }

    static void TearDownTestSuite() {
        StopServer(server);
        StopServer(wrongHost);
        delete served;
        delete pki;
    }

    void SetUp() override {
        ASSERT_NE(server.port, 0);
        ASSERT_NE(wrongHost.port, 0);
        Restore();
    }

    // The old history files here, the new ones on the server, no answer made to go wrong.
    void Restore() {
        for (const std::string& folder : {served->path, work.path()}) {
            for (const std::string& name : Entries(folder)) std::filesystem::remove_all(folder + "/" + name);
        }
        for (const HistoryFile& file : kHistoryFiles) {
            WriteBytes(*served / file.served, NewHistory(file));
            work.write(file.onDisk, OldHistory(file));
        }
    }

    void Refresh(int port, const std::string& trust, bool laxAsWine = false) {
        RunProgram({Choose(1001), UseServer(port, trust), [laxAsWine] { win32_test::laxAsWine(laxAsWine); },
                    Click(81)});
    }

    static std::string Requests() { return FileBytes(*served / "requests.log"); }

    // A replaced file holds what was served, byte for byte; any other is as it was (mode and
    // bytes, or missing), and no temporary file is left.
    void ExpectHistory(const bool (&replaced)[3], const std::vector<std::string>& before) {
        std::set<std::string> names;
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(kHistoryFiles[i].served);
            const char* onDisk = kHistoryFiles[i].onDisk;
            if (replaced[i]) {
                EXPECT_EQ(FileBytes(onDisk), FileBytes(*served / kHistoryFiles[i].served));
            } else {
                EXPECT_EQ(Describe(onDisk), before[i]);
            }
            if (Describe(onDisk) != "missing") names.insert(onDisk);
        }
        EXPECT_EQ(Entries(work.path()), names) << "no temporary file is left";
    }

    void ExpectHistory(const bool (&replaced)[3]) {
        std::vector<std::string> old;
        for (const HistoryFile& file : kHistoryFiles) old.push_back("mode 644: " + OldHistory(file));
        ExpectHistory(replaced, old);
    }

    static std::vector<std::string> DescribeHistory() {
        std::vector<std::string> files;
        for (const HistoryFile& file : kHistoryFiles) files.push_back(Describe(file.onDisk));
        return files;
    }

    static inline TempFolder* pki = nullptr;
    static inline TempFolder* served = nullptr;  // both servers serve this folder
    static inline Server server, wrongHost;
    WorkFolder work;  // the program's current folder
};

void ExpectOneBox(bool success) {
    const auto& boxes = win32_test::messageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].owner, win32_test::mainWindow());
    if (success) {
        EXPECT_EQ(boxes[0].text, "Baza losowań została zaktualizowana.\nPobrano pliki txt z wynikami losowań.");
        EXPECT_EQ(boxes[0].caption, "SUKCES");
        EXPECT_EQ(boxes[0].flags, static_cast<UINT>(MB_OK));
    } else {
        EXPECT_EQ(boxes[0].text, "Błąd pobierania jednego z plików");
        EXPECT_EQ(boxes[0].caption, "BŁĄD");
        EXPECT_EQ(boxes[0].flags, static_cast<UINT>(MB_ICONERROR));
    }
}

}  // namespace

// What stands under a history file's name before the download, against the twelve draws of
// the served file.
void OldHere(const HistoryFile&) {}
void MissingHere(const HistoryFile& file) { std::filesystem::remove(file.onDisk); }
void EmptyHere(const HistoryFile& file) { WriteBytes(file.onDisk, ""); }
void ReadOnlyHere(const HistoryFile& file) { chmod(file.onDisk, 0444); }
void MoreDrawsHere(const HistoryFile& file) { WriteBytes(file.onDisk, NumberedDraws(file, kNewDraws + 1, "\r\n", "\r\n")); }
void MoreOldMacDrawsHere(const HistoryFile& file) { WriteBytes(file.onDisk, NumberedDraws(file, kNewDraws + 1, "\r", "")); }
void AsManyDrawsHere(const HistoryFile& file) { WriteBytes(file.onDisk, NumberedDraws(file, kNewDraws, "\n", "\n")); }
// Another game's history, whose draws of six numbers within 1-42 outnumber the served ones.
void LottoHistoryHere(const HistoryFile& file) { WriteBytes(file.onDisk, RealHistory("lotto.txt")); }
// Lines that read as no draw of the game: too few numbers, one out of its range, no date.
void ManyLinesFewDrawsHere(const HistoryFile& file) {
    std::string lines = NumberedDraws(file, kNewDraws - 1, "\r\n", "\r\n");
    for (int i = 0; i < 10; ++i) {
        lines += "1. 31.12.2024 1,2,3\r\n1. 31.12.2024 " + Numbers(file, 80) + "\r\n" + Numbers(file, 1) + "\r\n";
    }
    WriteBytes(file.onDisk, lines);
}

// The download's bounds made small, so that a body without end is soon past them.
constexpr DownloadBounds kTestBounds = {1ul << 20, 3000};

// One file's download goes wrong, by the server's answer (its .how, or connection.how for the
// connection that the Multi Multi download opens first) or by what stands here; the others are
// still fetched and replaced, in order and with the double slash of their paths kept. A wrong
// download leaves its history file as it was and no temporary file, and the failure shows once.
TEST_F(Download, EachFileIsReplacedOnlyByItsCompleteDownload) {
    struct Case {
        const char* what;
        int file;
        const char* how;  // "connection ..." goes to connection.how
        void (*here)(const HistoryFile& file);
        bool replaced[3];
        bool success;
        const char* requests = nullptr;  // the server's log, where it differs from one request a file
    };
    const std::string loop = [] {
        std::string requests = "//Multi.txt\n";
        for (int i = 0; i < 6; ++i) requests += "//Lotto.txt\n";  // the first and five redirects
        return requests + "//MiniLotto.txt\n";
    }();
    const Case cases[] = {
        {"all three served", -1, "", OldHere, {true, true, true}, true},
        {"Lotto missing on the server", 1, "missing", OldHere, {true, false, true}, false},
        {"Multi Multi answers 500", 0, "500", OldHere, {false, true, true}, false},
        {"Mini Lotto answers 401", 2, "401", OldHere, {true, true, false}, false},
        {"Mini Lotto's body shorter than its length", 2, "short", OldHere, {true, true, false}, false},
        {"Mini Lotto's body shorter than its length, its history missing here", 2, "short", MissingHere,
         {true, true, false}, false},
        {"Lotto's chunked body cut short", 1, "cut", OldHere, {true, false, true}, false},
        {"Multi Multi stalls", 0, "stall", OldHere, {false, true, true}, false},
        {"Multi Multi stalls, its history empty here", 0, "stall", EmptyHere, {false, true, true}, false},
        {"Mini Lotto served empty", 2, "empty", OldHere, {true, true, false}, false},
        {"Multi Multi's connection never answered", 0, "connection silent", OldHere, {false, true, true}, false,
         "//Lotto.txt\n//MiniLotto.txt\n"},
        {"Multi Multi's server shows a certificate for another name", 0, "connection certificate wrong-name",
         OldHere, {false, true, true}, false, "//Lotto.txt\n//MiniLotto.txt\n"},
        {"Multi Multi's server shows a self-signed certificate", 0, "connection certificate self-signed", OldHere,
         {false, true, true}, false, "//Lotto.txt\n//MiniLotto.txt\n"},
        {"Lotto redirected once, to https", 1, "redirect", OldHere, {true, true, true}, true,
         "//Multi.txt\n//Lotto.txt\n/redirected/Lotto.txt\n//MiniLotto.txt\n"},
        {"Lotto redirected to plain http", 1, "redirect-http", OldHere, {true, false, true}, false},
        {"Lotto redirected to itself again and again", 1, "loop", OldHere, {true, false, true}, false,
         loop.c_str()},
        {"Multi Multi's body without end", 0, "endless", OldHere, {false, true, true}, false},
        {"Multi Multi's body a byte at a time without end", 0, "trickle", OldHere, {false, true, true}, false},
        {"Mini Lotto served as a web page longer than its history", 2, "html", OldHere, {true, true, false},
         false},
        {"Lotto's history file read-only", 1, "", ReadOnlyHere, {true, false, true}, false},
        {"Lotto's history here has more draws than the served one", 1, "", MoreDrawsHere, {true, false, true},
         false},
        {"Lotto's history here has more draws, ended by lone CRs", 1, "", MoreOldMacDrawsHere,
         {true, false, true}, false},
        {"Multi Multi's history here has as many draws, the served last line unended", 0, "", AsManyDrawsHere,
         {true, true, true}, true},
        {"Mini Lotto's history here has more lines, but fewer draws", 2, "", ManyLinesFewDrawsHere,
         {true, true, true}, true},
        {"Mini Lotto's history here is the Lotto history", 2, "", LottoHistoryHere, {true, true, true}, true},
        {"Mini Lotto's history missing here", 2, "", MissingHere, {true, true, true}, true},
        {"Mini Lotto's history empty here", 2, "", EmptyHere, {true, true, true}, true},
    };
    const DownloadBounds programBounds = downloadBounds;
    for (const Layer& layer : kLayers) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + ", " + layer.what);
            Restore();
            const std::string how = c.how;
            if (how.rfind("connection ", 0) == 0) {
                WriteBytes(*served / "connection.how", how.substr(std::string("connection ").size()));
            } else if (how == "missing") {
                std::filesystem::remove(*served / kHistoryFiles[c.file].served);
            } else if (!how.empty()) {
                WriteBytes(*served / (std::string(kHistoryFiles[c.file].served) + ".how"), how);
            }
            if (c.file >= 0) c.here(kHistoryFiles[c.file]);
            const std::vector<std::string> before = DescribeHistory();
            downloadBounds = kTestBounds;
            Refresh(server.port, *pki / "ca.pem", layer.laxAsWine);
            downloadBounds = programBounds;
            ExpectOneBox(c.success);
            EXPECT_EQ(Requests(), c.requests ? c.requests : kRequests);
            ExpectHistory(c.replaced, before);
        }
    }
}

// The program asks for the newest files, from the server and from no cache between: the
// layer, as Windows' library, then sends every request with the headers that say so.
TEST_F(Download, EveryRequestAsksForTheNewestFile) {
    Refresh(server.port, *pki / "ca.pem");
    ExpectOneBox(true);
    EXPECT_EQ(FileBytes(*served / "headers.log"),
              "//Multi.txt pragma=no-cache cache-control=no-cache\n"
              "//Lotto.txt pragma=no-cache cache-control=no-cache\n"
              "//MiniLotto.txt pragma=no-cache cache-control=no-cache\n");
}

// Each real history served under each game's name, three names at a time: it is taken under its
// own name, and every line of it reads as a draw, for it replaces a file here of as many draws as
// it has lines; under another game's name it is refused, that file kept byte for byte.
TEST_F(Download, ARealHistoryIsTakenOnlyUnderItsOwnName) {
    const char* const real[] = {"multi-multi.txt", "lotto.txt", "mini-lotto.txt"};
    std::string bytes[3], here[3];
    for (int i = 0; i < 3; ++i) {
        bytes[i] = RealHistory(real[i]);
        const int lines = static_cast<int>(std::count(bytes[i].begin(), bytes[i].end(), '\n') +
                                           (bytes[i].back() != '\n'));
        here[i] = NumberedDraws(kHistoryFiles[i], lines, "\r\n", "\r\n");
    }
    for (int shift = 0; shift < 3; ++shift) {
        Restore();
        std::vector<std::string> before;
        std::string what;
        for (int name = 0; name < 3; ++name) {
            const int game = (name + shift) % 3;
            what += std::string(real[game]) + " served as " + kHistoryFiles[name].served + "; ";
            WriteBytes(*served / kHistoryFiles[name].served, bytes[game]);
            work.write(kHistoryFiles[name].onDisk, here[name]);
            before.push_back(Describe(kHistoryFiles[name].onDisk));
        }
        SCOPED_TRACE(what);
        Refresh(server.port, *pki / "ca.pem");
        ExpectOneBox(shift == 0);
        ExpectHistory({shift == 0, shift == 0, shift == 0}, before);
    }
}

// Every file call of the download is made to fail in turn (the temporary name, the reading of
// what arrived and of the history file, the replace), then none: each history file is either
// as it was or the served one, no temporary file is left, and the box says which.
TEST_F(Download, AFailingFileCallLeavesEachHistoryOldOrNew) {
    bool faultHit = true;
    for (int failing = 1; faultHit; ++failing) {
        SCOPED_TRACE("file call " + std::to_string(failing) + " failing");
        Restore();
        RunProgram({Choose(1001), UseServer(server.port, *pki / "ca.pem"),
                    [&] { win32_test::failFileCall(failing); }, Click(81),
                    [&] { faultHit = win32_test::fileFaultHit(); }});
        bool all = true;
        for (const HistoryFile& file : kHistoryFiles) {
            SCOPED_TRACE(file.served);
            std::string bytes = FileBytes(file.onDisk);
            bool replaced = bytes == NewHistory(file);
            EXPECT_TRUE(replaced || bytes == OldHistory(file)) << bytes;
            all = all && replaced;
        }
        EXPECT_EQ(all, !faultHit);
        ExpectOneBox(all);
        std::set<std::string> names;
        for (const HistoryFile& file : kHistoryFiles) names.insert(file.onDisk);
        EXPECT_EQ(Entries(work.path()), names) << "no temporary file is left";
    }
}

TEST_F(Download, AHistoryFileThatCannotBeReplacedFailsAlone) {
    std::filesystem::remove(kLottoFile);
    std::filesystem::create_directory(kLottoFile);
    Refresh(server.port, *pki / "ca.pem");
    ExpectOneBox(false);
    EXPECT_EQ(Requests(), kRequests);
    EXPECT_TRUE(std::filesystem::is_directory(kLottoFile));
    std::filesystem::remove(kLottoFile);
    work.write(kLottoFile, OldHistory(kHistoryFiles[1]));
    ExpectHistory({true, false, true});
}

// "Wczytaj" reads the downloaded file, also for the game that was loaded before the download.
TEST_F(Download, WczytajAfterTheDownloadShowsTheNewDraws) {
    const HistoryFile& multi = kHistoryFiles[0];
    RunProgram({Choose(1001), Click(14), Type(54, "1"), Click(13),
                [&] { EXPECT_EQ(TextOf(hPole1), Numbers(multi, kOldDraws) + " Multi.txt"); },
                Click(12), Click(15), UseServer(server.port, *pki / "ca.pem"), Click(81),
                [] { EXPECT_EQ(TextOf(hPole1), "") << "the fields wait for the next load"; },
                Click(14), Type(54, "3"), Click(13),
                [&] {
                    EXPECT_EQ(TextOf(hPole1), Numbers(multi, 11) + " Multi.txt\r\n" + Numbers(multi, 12));
                    EXPECT_EQ(TextOf(hPole3), "11. 01.01.2025\r\n12. 02.01.2025");
                },
                Click(12), Click(15), Click(38), Type(54, "2"), Click(36)});
    ExpectOneBox(true);
    EXPECT_EQ(TextOf(hPole1), Numbers(kHistoryFiles[1], 12));
    EXPECT_EQ(TextOf(hPole3), "12. 02.01.2025");
}

// The certificate must chain to a trusted authority and name the server's host; otherwise no
// request is sent and nothing is replaced.
TEST_F(Download, AServerThatCannotProveItsNameIsRefused) {
    struct Case { const char* what; std::string trust; const Server* server; };
    const Case cases[] = {
        {"authority not trusted", *pki / "other.pem", &server},
        {"certificate for another host", *pki / "ca.pem", &wrongHost},
        {"only the system's trust store", "", &server},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restore();
        Refresh(c.server->port, c.trust);
        ExpectOneBox(false);
        EXPECT_EQ(Requests(), "");
        ExpectHistory({false, false, false});
    }
}

TEST_F(Download, ServerDownReportsOneFailureAndKeepsEveryFile) {
    Refresh(ClosedPort(), *pki / "ca.pem");
    ExpectOneBox(false);
    ExpectHistory({false, false, false});
}
