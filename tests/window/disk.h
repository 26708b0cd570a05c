// Real files for the tests: a fresh folder per test, and its files read and written raw.
#pragma once

#include <set>
#include <string>

// Made under the system's temporary folder; removed with everything in it at the end.
struct TempFolder {
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string operator/(const std::string& name) const { return path + "/" + name; }

    std::string path;
};

std::string FileBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::string& bytes);
// The names in a folder, "." and ".." left out.
std::set<std::string> Entries(const std::string& folder);
// "missing", "folder", or the file's mode and bytes, so that any change of the thing at the
// path shows as a difference.
std::string Describe(const std::string& path);
