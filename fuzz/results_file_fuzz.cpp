// Opening a results file through the real program on the headless layer: the input is the
// file, which "Otwórz znalezione" of the Multi Multi screen opens when the file dialog answers
// with its path. The results field, which held other text, must then hold the file's bytes up
// to its first NUL.
#include <cstdint>
#include <string>

#include "check.h"
#include "controls.h"
#include "run_program.h"

namespace {

constexpr int kPrepareSearch = 1001, kMultiMulti = 14, kOpenResults = 44;
constexpr int kResultsField = 401;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const WorkFolder folder;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string path = folder.write("wyniki.txt", bytes);
    runProgram({chooseMenu(kPrepareSearch), click(kMultiMulti), [] { SetWindowTextA(hPole2, "1, 2"); },
                [&] { win32_test::setFileDialogHandler([&](const win32_test::FileDialogCall&) { return path; }); },
                click(kOpenResults), [&] {
                    check(win32_test::messageBoxes().empty(), "the open showed a message");
                    check(textOf(kResultsField) == bytes.substr(0, bytes.find('\0')),
                          "the results field is not the file up to its first NUL");
                }});
    return 0;
}
