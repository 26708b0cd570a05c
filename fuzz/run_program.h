// Runs the real program on the headless layer with a scripted user, for the fuzz targets: a
// step that the program refuses, or a check that fails, aborts with its message.
#pragma once

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>
#include <windows.h>
#include <win32_test.h>

#include "check.h"
#include "play_steps.h"

using UserStep = std::function<void()>;

// Starts WinMain on a fresh layer; whenever the program waits for input the next step runs,
// and after the last one the user presses the close box.
inline void runProgram(const std::vector<UserStep>& steps) {
    win32_test::reset();
    PlaySteps(steps);
}

inline UserStep click(int id) {
    return [id] { check(win32_test::click(id), ("button " + std::to_string(id) + " refused").c_str()); };
}
inline UserStep chooseMenu(int id) {
    return [id] { check(win32_test::chooseMenu(id), ("menu item " + std::to_string(id) + " refused").c_str()); };
}
inline UserStep typeInto(int id, const std::string& text) {
    return [id, text] { check(win32_test::type(id, text), ("field " + std::to_string(id) + " refused").c_str()); };
}

inline std::string textOf(int id) { return win32_test::info(win32_test::control(id)).text; }

// One fresh folder, the current one for the life of the process; removed at its end.
class WorkFolder {
public:
    WorkFolder() {
        char pattern[] = "/tmp/lotto-fuzz-XXXXXX";
        check(mkdtemp(pattern) != nullptr, "no temporary folder");
        path_ = pattern;
        check(chdir(path_.c_str()) == 0, "cannot enter the temporary folder");
    }
    ~WorkFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // Writes the bytes as they are to the file of that UTF-8 name in the folder; its full path.
    std::string write(const std::string& name, const std::string& bytes) const {
        const std::string file = path_ + "/" + name;
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
        return file;
    }

private:
    std::string path_;
};
