/*
 * Test helpers for file checks. TempFolder makes a unique folder under the system temporary
 * directory and deletes the whole tree when it is destroyed. FileBytes and WriteBytes read and
 * write raw bytes, Entries lists the names in a folder, and Describe reduces a path to a
 * comparable string.
 */
#include "disk.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

namespace fs = std::filesystem;

TempFolder::TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "lotto_files_XXXXXX").string();
    // mkdtemp replaces the XXXXXX in the buffer with the created name; on failure path stays
    // empty, which the destructor checks.
    if (mkdtemp(pattern.data())) path = pattern;
    EXPECT_FALSE(path.empty()) << "no temporary folder";
}

TempFolder::~TempFolder() {
    // The error_code overload keeps cleanup from throwing inside the destructor.
    std::error_code ignored;
    if (!path.empty()) fs::remove_all(path, ignored);
}

std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    // trunc drops any old contents, so the file holds exactly these bytes.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    EXPECT_TRUE(out.good()) << path;
}

std::set<std::string> Entries(const std::string& folder) {
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

std::string Describe(const std::string& path) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0) return "missing";
    if (S_ISDIR(st.st_mode)) return "folder";
    std::ostringstream out;
    // Only the permission bits are printed, in octal, so a 0644 file reads "mode 644: " followed
    // by its contents.
    out << "mode " << std::oct << (st.st_mode & 0777) << ": " << FileBytes(path);
    return out.str();
}
