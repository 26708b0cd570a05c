// Refreshing the draw-history files from a real HTTPS server on 127.0.0.1, which the test starts
// with a certificate authority of its own. The program runs in a fresh folder.
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <netinet/in.h>
#include <unistd.h>
#include <win32_test.h>

#include "disk.h"
#include "controls.h"
#include "download.h"
#include "program_run.h"

extern char** environ;

namespace {

// In download order, as on disk (UTF-8) and as the server names them.
struct HistoryFile {
    const char* onDisk;
    const char* served;
};

const HistoryFile kHistoryFiles[] = {
    {kMultiMultiFile, "Multi.txt"},
    {kLottoFile, "Lotto.txt"},
    {kMiniLottoFile, "MiniLotto.txt"},
};

const char kRequests[] = "//Multi.txt\n//Lotto.txt\n//MiniLotto.txt\n";

std::string OldHistory(const HistoryFile& file) {
    return std::string("1. 31.12.2024 70,71,72 ") + file.served + "\r\n";
}

// New draws with CR LF and bytes from 0x80 up, to show they arrive unchanged; the last line
// holds no space, so "Wczytaj" shows only the first two.
std::string NewHistory(const HistoryFile& file) {
    std::string bytes = std::string("1. 01.01.2025 1,2,3 ") + file.served + "\r\n2. 02.01.2025 4,5,6\r\n";
    for (int byte = 0x80; byte <= 0xFF; ++byte) bytes += static_cast<char>(byte);
    return bytes;
}

bool Quietly(const std::string& command) {
    return std::system(("(" + command + ") >/dev/null 2>&1").c_str()) == 0;
}

const char kNewKey[] = "-newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes";

// folder/name.pem and name.key: a self-signed authority.
bool MakeAuthority(const std::string& folder, const std::string& name) {
    return Quietly("cd '" + folder + "' && openssl req -x509 -new " + kNewKey + " -keyout " + name +
                   ".key -out " + name + ".pem -days 2 -subj '/CN=" + name + " test authority'");
}

// folder/name.pem and name.key: a certificate for the host, signed by the authority.
bool MakeCertificate(const std::string& folder, const std::string& authority, const std::string& name,
                     const std::string& host) {
    return Quietly("cd '" + folder + "' && printf 'subjectAltName=DNS:" + host + "\\n' > " + name +
                   ".ext && openssl req -new " + kNewKey + " -keyout " + name + ".key -out " + name +
                   ".csr -subj '/CN=" + host + "' && openssl x509 -req -in " + name + ".csr -CA " +
                   authority + ".pem -CAkey " + authority + ".key -CAcreateserial -days 2 -out " + name +
                   ".pem -extfile " + name + ".ext");
}

struct Server {
    pid_t pid = -1;
    int port = 0;
};

// The server prints its port once it listens, and ends by itself when this process does: its
// standard input is a pipe whose other end only this process holds.
Server StartServer(const std::string& certificate, const std::string& key, const std::string& served) {
    Server server;
    int out[2], in[2];
    if (pipe2(out, O_CLOEXEC) != 0) return server;
    if (pipe2(in, O_CLOEXEC) != 0) {
        close(out[0]);
        close(out[1]);
        return server;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    std::vector<std::string> args = {"python3", HTTPS_SERVER_SCRIPT, certificate, key, served};
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    if (posix_spawnp(&server.pid, "python3", &actions, nullptr, argv.data(), environ) != 0) server.pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    close(in[0]);  // in[1] stays open, unused, for the life of this process
    FILE* lines = fdopen(out[0], "r");
    if (lines && std::fscanf(lines, "%d", &server.port) != 1) server.port = 0;
    if (lines) std::fclose(lines);
    return server;
}

void StopServer(const Server& server) {
    if (server.pid <= 0) return;
    kill(server.pid, SIGTERM);
    waitpid(server.pid, nullptr, 0);
}

// A port on 127.0.0.1 that nothing listens on: bound, then let go.
int ClosedPort() {
    int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
    getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
    close(s);
    return ntohs(address.sin_port);
}

// The layer trusts the given authority (the system's store for "") and takes the download
// server's connections to 127.0.0.1:port; a stalled transfer fails after a second.
UserStep UseServer(int port, const std::string& trust) {
    return [port, trust] {
        win32_test::setDownloadTrust(trust);
        win32_test::redirectDownloads(DownloadServer, port);
        win32_test::setDownloadTimeouts(5, 1);
    };
}

class Download : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        pki = new TempFolder;
        served = new TempFolder;
        ASSERT_TRUE(MakeAuthority(pki->path, "ca") && MakeAuthority(pki->path, "other"));
        ASSERT_TRUE(MakeCertificate(pki->path, "ca", "server", DownloadServer));
        ASSERT_TRUE(MakeCertificate(pki->path, "ca", "wrong", "wrong-host.invalid"));
        server = StartServer(*pki / "server.pem", *pki / "server.key", served->path);
        wrongHost = StartServer(*pki / "wrong.pem", *pki / "wrong.key", served->path);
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

    void Refresh(int port, const std::string& trust) {
        RunProgram({Choose(1001), UseServer(port, trust), Click(81)});
    }

    static std::string Requests() { return FileBytes(*served / "requests.log"); }

    // A replaced file holds what was served, byte for byte; any other its old content.
    void ExpectHistory(const bool (&replaced)[3]) {
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(kHistoryFiles[i].served);
            EXPECT_EQ(FileBytes(kHistoryFiles[i].onDisk),
                      replaced[i] ? FileBytes(*served / kHistoryFiles[i].served) : OldHistory(kHistoryFiles[i]));
        }
        std::set<std::string> names;
        for (const HistoryFile& file : kHistoryFiles) names.insert(file.onDisk);
        EXPECT_EQ(Entries(work.path()), names) << "no temporary file is left";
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

// One file answers badly (or not at all); the others are still fetched and replaced, in order
// and with the double slash of their paths kept.
TEST_F(Download, EachFileIsReplacedOnlyByItsCompleteDownload) {
    struct Case { const char* what; int file; const char* how; bool replaced[3]; bool success; };
    const Case cases[] = {
        {"all three served", -1, "", {true, true, true}, true},
        {"Lotto missing on the server", 1, "missing", {true, false, true}, false},
        {"Multi Multi answers 500", 0, "500", {false, true, true}, false},
        {"Mini Lotto answers 401", 2, "401", {true, true, false}, false},
        {"Mini Lotto's body shorter than its length", 2, "short", {true, true, false}, false},
        {"Lotto's chunked body cut short", 1, "cut", {true, false, true}, false},
        {"Multi Multi stalls", 0, "stall", {false, true, true}, false},
        {"Mini Lotto served empty", 2, "empty", {true, true, true}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restore();
        const std::string how = c.how;
        if (c.file >= 0) {
            const HistoryFile& file = kHistoryFiles[c.file];
            if (how == "missing") std::filesystem::remove(*served / file.served);
            if (how == "empty") WriteBytes(*served / file.served, "");
            WriteBytes(*served / (std::string(file.served) + ".how"), how);
        }
        Refresh(server.port, *pki / "ca.pem");
        ExpectOneBox(c.success);
        EXPECT_EQ(Requests(), kRequests);
        ExpectHistory(c.replaced);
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
    RunProgram({Choose(1001), Click(14), Type(54, "5"), Click(13),
                [] { EXPECT_EQ(TextOf(hPole1), "70,71,72 Multi.txt"); },
                Click(12), Click(15), UseServer(server.port, *pki / "ca.pem"), Click(81),
                [] { EXPECT_EQ(TextOf(hPole1), "") << "the fields wait for the next load"; },
                Click(14), Type(54, "5"), Click(13),
                [] {
                    EXPECT_EQ(TextOf(hPole1), "1,2,3 Multi.txt\r\n4,5,6");
                    EXPECT_EQ(TextOf(hPole3), "1. 01.01.2025\r\n2. 02.01.2025");
                },
                Click(12), Click(15), Click(38), Type(54, "2"), Click(36)});
    ExpectOneBox(true);
    EXPECT_EQ(TextOf(hPole1), "4,5,6");
    EXPECT_EQ(TextOf(hPole3), "2. 02.01.2025");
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
