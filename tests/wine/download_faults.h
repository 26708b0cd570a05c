// How both players make one download go wrong before they press "Aktualizuj bazę losowań",
// and how they tell what it left. Plain C stdio, so that the Windows driver and the native
// player share it: the driver names the same files through Wine's drive Z:.
#pragma once

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <utility>  // std::pair
#include <vector>

#include "report.h"

namespace scenario {

// Each with one more draw of its game, added on the server before each download, so that a
// download that arrives whole shows as a changed file.
struct ServedFile {
    const char* name;
    const char* newDraw;
};

inline const ServedFile kServedFiles[] = {
    {"Multi.txt", "0. 01.01.2030 1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20"},
    {"Lotto.txt", "0. 01.01.2030 1,2,3,4,5,6"},
    {"MiniLotto.txt", "0. 01.01.2030 1,2,3,4,5"},
};

inline bool ReadAll(const std::string& path, std::string& bytes) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    bytes.clear();
    char buffer[65536];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) bytes.append(buffer, n);
    std::fclose(file);
    return true;
}

inline bool WriteAll(const std::string& path, const std::string& bytes) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && written;
}

inline bool Exists(const std::string& path) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (file) std::fclose(file);
    return file != nullptr;
}

// Waits up to ten seconds for the file to be there, or gone.
inline bool AwaitFile(const std::string& path, bool there) {
    for (int tries = 0; tries < 500; ++tries) {
        if (Exists(path) == there) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

// The server's folder as the player names it, ending with the separator.
struct ServerFiles {
    std::string folder;
};

// Every .how file gone: each file served whole, the next connection taken as usual, the
// server listening (soon).
inline void ClearFaults(const ServerFiles& server) {
    std::remove((server.folder + "down.how").c_str());
    std::remove((server.folder + "connection.how").c_str());
    for (const ServedFile& file : kServedFiles) std::remove((server.folder + file.name + ".how").c_str());
}

// One more draw in every served file, then the fault: "" (none), "NAME MODE..." for the .how
// file of a served file or of the next connection ("connection"), or "server down", once the
// server has closed its port.
inline bool PrepareDownload(const ServerFiles& server, const std::string& fault) {
    for (const ServedFile& file : kServedFiles) {
        std::string bytes;
        if (!ReadAll(server.folder + file.name, bytes)) return false;
        if (!bytes.empty() && bytes.back() != '\n') bytes += '\n';
        if (!WriteAll(server.folder + file.name, bytes + file.newDraw)) return false;
    }
    ClearFaults(server);
    if (fault.empty()) return true;
    if (fault == "server down") return WriteAll(server.folder + "down.how", "") && AwaitFile(server.folder + "down.ack", true);
    std::size_t space = fault.find(' ');
    return WriteAll(server.folder + fault.substr(0, space) + ".how", fault.substr(space + 1));
}

// The server as it was before the fault: no .how file (a connection that never came leaves
// its own), and listening.
inline bool FinishDownload(const ServerFiles& server) {
    bool wasDown = Exists(server.folder + "down.how");
    ClearFaults(server);
    return !wasDown || AwaitFile(server.folder + "down.ack", false);
}

// The working folder's files (code page 1250 names, in byte order), each with its size and
// hash: every history file that changed, and any temporary file left, shows.
inline std::string FilesEvent(const std::vector<std::pair<std::string, std::string>>& files) {
    std::string out;
    for (const auto& [name, bytes] : files) {
        char hash[17];
        std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(Fnv1a(bytes)));
        out += "file " + Quote(name) + " " + std::to_string(bytes.size()) + " bytes, hash " + hash + "\n";
    }
    return out;
}

}  // namespace scenario
