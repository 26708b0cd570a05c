// How both players make one download go wrong before they press "Aktualizuj bazę losowań",
// and how they tell what it left. Plain C stdio, so that the Windows driver and the native
// player share it: the driver names the same files through Wine's drive Z:.
#pragma once

#include <cstdio>
#include <string>
#include <utility>  // std::pair
#include <vector>

#include "report.h"

namespace scenario {

inline const char* const kServedFiles[] = {"Multi.txt", "Lotto.txt", "MiniLotto.txt"};

// One more draw on the server before each download, so that a download that arrives whole shows
// as a changed file.
inline const char kNewDraw[] = "0. 01.01.2030 1,2,3,4,5,6";

// What "localhost" names while the server is down: an address where nothing listens.
inline const char kServerDownHosts[] = "127.0.0.2 localhost\n";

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

// Where the player finds the server's folder and the hosts file, in its own spelling.
struct ServerFiles {
    std::string folder;  // ends with the separator
    std::string hosts;
};

// Every .how file gone: each file served whole, the next connection taken as usual.
inline void ClearFaults(const ServerFiles& server) {
    std::remove((server.folder + "connection.how").c_str());
    for (const char* name : kServedFiles) std::remove((server.folder + name + ".how").c_str());
}

// What a download's fault changed that must be put back afterwards.
struct PreparedDownload {
    bool ok;
    std::string formerHosts;  // "" when the hosts file was left alone
};

// One more draw in every served file, then the fault: "" (none), "NAME MODE..." for the .how
// file of a served file or of the next connection ("connection"), or "hosts down".
inline PreparedDownload PrepareDownload(const ServerFiles& server, const std::string& fault) {
    for (const char* name : kServedFiles) {
        std::string bytes;
        if (!ReadAll(server.folder + name, bytes)) return {false, ""};
        if (!bytes.empty() && bytes.back() != '\n') bytes += '\n';
        if (!WriteAll(server.folder + name, bytes + kNewDraw)) return {false, ""};
    }
    ClearFaults(server);
    if (fault.empty()) return {true, ""};
    std::size_t space = fault.find(' ');
    std::string target = fault.substr(0, space), mode = fault.substr(space + 1);
    if (target != "hosts") return {WriteAll(server.folder + target + ".how", mode), ""};
    std::string hosts;
    bool ok = ReadAll(server.hosts, hosts) && WriteAll(server.hosts, kServerDownHosts);
    return {ok, hosts};
}

// The server as it was before the fault: no .how file (a connection that never came leaves
// its own), the hosts file put back.
inline bool FinishDownload(const ServerFiles& server, const std::string& formerHosts) {
    ClearFaults(server);
    return formerHosts.empty() || WriteAll(server.hosts, formerHosts);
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
