// The load of a draw-history file through the real program on the headless layer. The first
// byte of the input is the count typed into the count field, the rest is the Multi Multi
// history file. After "Wczytaj" the drawn-numbers and dates fields must hold, line by line in
// step, the two parts of each of the file's last N lines that has two spaces.
#include <cstdint>
#include <string>
#include <vector>

#include "check.h"
#include "run_program.h"

namespace {

constexpr int kPrepareSearch = 1001, kMultiMulti = 14, kLoad = 13;
constexpr int kNumbersField = 51, kDatesField = 53, kCountField = 54;

// The file's lines: the text ends at the first Ctrl-Z; an LF with the CRs before it, or any
// other CR, ends a line; each line holds what stands before its first NUL, and a line longer
// than 1,023 bytes is left out as an empty one.
std::vector<std::string> linesOf(const std::string& file) {
    std::string text = file.substr(0, file.find('\x1a'));
    std::string lf;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r') {
            lf += text[i];
            continue;
        }
        std::size_t run = text.find_first_not_of('\r', i);
        if (run != std::string::npos && text[run] == '\n') i = run - 1;  // the run goes with its LF
        else lf += '\n';
    }
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < lf.size();) {
        std::size_t end = lf.find('\n', start);
        if (end == std::string::npos) end = lf.size();
        std::string line = lf.substr(start, end - start);
        line.resize(line.find('\0') == std::string::npos ? line.size() : line.find('\0'));
        lines.push_back(line.size() > 1023 ? std::string() : line);
        start = end + 1;
    }
    return lines;
}

struct Fields {
    std::string numbers, dates;
};

Fields expectedFields(const std::string& file, int count) {
    Fields shown;
    if (count < 1) return shown;
    const std::vector<std::string> lines = linesOf(file);
    bool first = true;
    for (std::size_t i = lines.size() > static_cast<std::size_t>(count) ? lines.size() - count : 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const std::size_t space = line.find(' ');
        const std::size_t second = space == std::string::npos ? space : line.find(' ', space + 1);
        if (second == std::string::npos) continue;
        if (!first) {
            shown.numbers += "\r\n";
            shown.dates += "\r\n";
        }
        first = false;
        shown.dates += line.substr(0, second);
        shown.numbers += line.substr(second + 1);
    }
    return shown;
}

std::size_t lineBreaks(const std::string& text) {
    std::size_t n = 0;
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2)) ++n;
    return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    static const WorkFolder folder;
    const int count = data[0];
    const std::string file(reinterpret_cast<const char*>(data + 1), size - 1);
    folder.write(u8"Multi Multi wyniki losowań.txt", file);
    const Fields expected = expectedFields(file, count);
    runProgram({chooseMenu(kPrepareSearch), click(kMultiMulti), typeInto(kCountField, std::to_string(count)),
                click(kLoad), [&] {
                    check(win32_test::messageBoxes().empty(), "the load showed a message");
                    const std::string numbers = textOf(kNumbersField), dates = textOf(kDatesField);
                    check(lineBreaks(numbers) == lineBreaks(dates), "the two fields are out of step");
                    check(numbers == expected.numbers, "the drawn-numbers field is not the numbers parts");
                    check(dates == expected.dates, "the dates field is not the date parts");
                }});
    return 0;
}
