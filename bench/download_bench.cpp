// "Aktualizuj bazę losowań" end to end, as the user presses it: the real program on the
// headless layer downloads the three real histories from the tests' HTTPS server on 127.0.0.1
// (its own authority trusted), with the program's own time-outs. Shown: how long the window
// waits for a whole refresh, and for one with a server that never answers Multi Multi's
// connection or stalls after the headers of its answer.

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include <unistd.h>
#include <win32_test.h>
#include <windows.h>

#include "bench_support.h"
#include "download.h"
#include "https_test_server.h"
#include "play_steps.h"

namespace {

struct History {
    const char* data;      // the shipped history file
    const char* served;    // its name on the server
    const char* diskName;  // its name in the program's folder
};

const History kHistories[] = {
    {"multi-multi.txt", "Multi.txt", u8"Multi Multi wyniki losowań.txt"},
    {"lotto.txt", "Lotto.txt", u8"Lotto wyniki losowań.txt"},
    {"mini-lotto.txt", "MiniLotto.txt", u8"Mini Lotto wyniki losowań.txt"},
};

struct Refresh {
    const char* what;
    const char* connection;  // connection.how: how the server takes Multi Multi's connection
    const char* multiHow;    // Multi.txt.how: how it answers Multi Multi's request
};

const Refresh kRefreshes[] = {
    {"all three whole", "", ""},
    {"Multi Multi's connection never answered", "silent 120", ""},
    {"Multi Multi stalls after 3 bytes", "", "stall 120"},
};

using Clock = std::chrono::steady_clock;

// A folder of its own under /tmp, removed with its files.
struct Folder {
    Folder() {
        char pattern[] = "/tmp/lotto-bench-XXXXXX";
        if (mkdtemp(pattern)) path = pattern;
    }
    ~Folder() {
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
    std::string operator/(const std::string& name) const { return path + "/" + name; }
    std::string path;
};

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return;
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
}

std::string Bytes(const std::string& path) {
    std::string bytes;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    char buffer[65536];
    for (std::size_t n; file && (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) bytes.append(buffer, n);
    if (file) std::fclose(file);
    return bytes;
}

// The history without its last 50 lines, so that the served one is newer.
std::string OlderHistory(const std::string& bytes) {
    std::size_t end = bytes.size();
    if (end > 0 && bytes[end - 1] != '\n') end = bytes.rfind('\n') + 1;  // a last line without a break
    for (int lines = 0; lines < 50 && end > 0; ++lines) end = bytes.rfind('\n', end - 2) + 1;
    return bytes.substr(0, end);
}

void run() {
    Folder pki, served, work;
    if (!MakeAuthority(pki.path, "ca") || !MakeCertificate(pki.path, "ca", "server", DownloadServer)) {
        std::printf("openssl could not make the certificates\n");
        return;
    }
    Server server = StartServer(pki / "server.pem", pki / "server.key", served.path);
    if (server.port == 0) {
        std::printf("the test server did not start\n");
        return;
    }
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(work.path);
    std::printf("%-42s %9s %10s %9s %s\n", "refresh", "time [s]", "heap [MB]", "replaced", "box");
    for (const Refresh& refresh : kRefreshes) {
        int replaced = 0;
        for (const History& history : kHistories) {
            const std::string bytes = Bytes(std::string(LOTTO_DATA_DIR) + "/" + history.data);
            WriteBytes(served / history.served, bytes);
            WriteBytes(work / history.diskName, OlderHistory(bytes));
        }
        if (*refresh.connection) WriteBytes(served / "connection.how", refresh.connection);
        if (*refresh.multiHow) WriteBytes(served / "Multi.txt.how", refresh.multiHow);
        win32_test::reset();
        Clock::time_point clicked, done;
        Measurement m = measure([&] {
            PlaySteps({
                [] { win32_test::chooseMenu(1001); },
                [&] {
                    win32_test::setDownloadTrust(pki / "ca.pem");
                    win32_test::redirectDownloads(DownloadServer, server.port);
                    clicked = Clock::now();
                    win32_test::click(81);
                },
                [&] { done = Clock::now(); },
            });
        });
        for (const History& history : kHistories) replaced += Bytes(work / history.diskName) == Bytes(served / history.served);
        const auto& boxes = win32_test::messageBoxes();
        const char* box = boxes.empty() ? "none" : boxes[0].caption == "SUKCES" ? "success" : "failure";
        std::printf("%-42s %9.2f %10.2f %9d %s\n", refresh.what, std::chrono::duration<double>(done - clicked).count(),
                    megabytes(m.peakHeapBytes), replaced, box);
        std::fflush(stdout);
        std::filesystem::remove(served / "connection.how");
        std::filesystem::remove(served / "Multi.txt.how");
    }
    std::filesystem::current_path(previous);
    StopServer(server);
}

const BenchSection section("download", &run);

}  // namespace
