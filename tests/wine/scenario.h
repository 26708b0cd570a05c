// The one scenario that both players run: the Windows program under Wine (driver.cpp) and the
// same window code on our headless layer (layer_player.cpp). Both print the same lines for
// every step, so any difference between the two platforms shows as a difference of lines.
#pragma once

#include <string>

namespace scenario {

enum class Action {
    Menu,        // WM_COMMAND with a menu item's id
    Click,       // WM_COMMAND from a button, only if a user could click it (shown and enabled);
                 // a file dialog that it opens is answered with the step's text
    SetCount,    // WM_SETTEXT on the count field
    RemoveFile,  // the user deletes a file of the working folder (a code page 1250 name)
    Download,    // one more draw on the server, the fault of the text (download_faults.h), then
                 // "Aktualizuj bazę losowań" on the game choice; the working folder's files are shown
    MakeReadOnly,  // the user sets the read-only attribute of a file of the working folder
    WriteFile,     // the user writes the step's content as a file of the working folder
    HoldOpen,      // another program holds a file open for writing (file_steps.h)
    Release,       // and closes it
};

struct Step {
    Action action;
    int id;               // menu item or button
    const char* text;     // the count, the file name, a file dialog's answer, or a download's fault
    bool picture = false; // the screen after this step is the one kept for review
    const char* content = "";  // what WriteFile writes
};

// Lone CRs end lines and a Ctrl-Z ends the text, as the Windows runtime reads text files.
inline const char kOddHistory[] =
    "1. 01.01.2021 1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20\r"
    "2. 02.01.2021 1,21,22,23,24,25,26,27,28,29,30,31,32,33,34,35,36,37,38,39\r\r\n"
    "3. 03.01.2021 2,21,40,41,42,43,44,45,46,47,48,49,50,51,52,53,54,55,56,57\r\n"
    "\x1a"
    "4. 04.01.2021 1,40\r\n";

// Every message box that the program shows is answered with OK; file dialogs get a name in
// the working folder.
inline const Step kSteps[] = {
    {Action::Menu, 1001, ""},           // "Przygotuj wyszukiwanie"
    {Action::Menu, 1003, ""},           // the help
    {Action::Menu, 1004, ""},           // and back to the game choice
    {Action::Click, 14, ""},            // Multi Multi
    {Action::SetCount, 0, "100"},
    {Action::Click, 13, ""},            // "Wczytaj"
    {Action::Click, 1, "", true},       // "Wyszukaj 2"
    {Action::Click, 3, ""},             // another search, refused: the first one disabled it
    {Action::Click, 15, ""},            // "Inne gry", disabled by the load
    {Action::Click, 12, ""},            // "Wyczyść"
    {Action::SetCount, 0, "100"},
    {Action::Click, 13, ""},
    {Action::Click, 3, ""},             // "Wyszukaj 3", a random search
    {Action::Click, 3, ""},             // again: the random sequence has moved on
    {Action::Click, 43, "wyniki"},      // "Zapisz znalezione": the dialog adds ".txt"
    {Action::Click, 12, ""},
    {Action::Click, 43, "puste"},       // an empty field is not saved: a message box
    {Action::Click, 44, "wyniki.txt"},  // "Otwórz znalezione" brings the saved results back
    {Action::Click, 12, ""},
    {Action::Click, 15, ""},            // "Inne gry", enabled again by "Wyczyść"
    {Action::Click, 38, ""},            // Lotto
    {Action::SetCount, 0, "100"},
    {Action::Click, 36, ""},
    {Action::Click, 31, ""},            // "Wyszukaj 2" of Lotto
    {Action::Click, 37, ""},
    {Action::Click, 39, ""},
    {Action::Click, 27, ""},            // Mini Lotto
    {Action::SetCount, 0, "100"},
    {Action::Click, 25, ""},
    {Action::Click, 20, ""},            // "Wyszukaj 1" of Mini Lotto
    {Action::Click, 25, ""},            // its "Wczytaj" enables the search buttons again
    {Action::Click, 21, ""},            // "Wyszukaj 2": every pair never drawn, a line each
    {Action::Click, 26, ""},
    {Action::Click, 28, ""},
    {Action::RemoveFile, 0, "Lotto wyniki losowań.txt"},
    {Action::Click, 38, ""},
    {Action::SetCount, 0, "10"},
    {Action::Click, 36, ""},            // its file is missing: a message box
    {Action::Click, 39, ""},
    {Action::Click, 81, ""},            // the download, one file missing on the server
    {Action::Click, 38, ""},
    {Action::Click, 36, ""},            // the Lotto file that the download brought
    {Action::Click, 39, ""},
    // Each download with one fault keeps that file as it was and replaces the other two.
    {Action::Download, 0, "Multi.txt 500"},
    {Action::Download, 0, "Lotto.txt short"},   // a body shorter than its Content-Length
    {Action::Download, 0, "MiniLotto.txt cut"}, // a chunked body without its last chunk
    {Action::Download, 0, "Multi.txt empty"},
    {Action::Download, 0, "Lotto.txt fewer"},   // whole, but fewer draws than the file here
    {Action::Download, 0, "MiniLotto.txt stall 20"},  // the server gives up after 20 s
    {Action::Download, 0, "connection silent 20"},    // Multi Multi's: not even the TLS handshake
    {Action::Download, 0, "connection certificate wrong-name"},
    {Action::Download, 0, "connection certificate self-signed"},
    {Action::Download, 0, "server down"},       // its port closed: all three fail
    {Action::Download, 0, "Lotto.txt gzip"},    // compressed for a client that asks: all three arrive
    {Action::Download, 0, "Lotto.txt redirect"},       // moved to another https address: all three arrive
    {Action::Download, 0, "Lotto.txt redirect-http"},  // moved to plain http
    {Action::Download, 0, "MiniLotto.txt html"},       // a web page, longer than the history
    {Action::Download, 0, "MiniLotto.txt as Lotto.txt"},  // the Lotto history under the Mini Lotto name
    {Action::Download, 0, "Multi.txt endless 70"},     // a body past 64 MB, which Wine takes whole: without an end it never ends there
    {Action::MakeReadOnly, 0, "Mini Lotto wyniki losowań.txt"},
    {Action::Download, 0, ""},                  // only the read-only file is kept
    {Action::Click, 38, ""},
    {Action::SetCount, 0, "3"},
    {Action::Click, 36, ""},                    // the Lotto file of the last download
    {Action::Click, 39, ""},
    {Action::WriteFile, 0, "Multi Multi wyniki losowań.txt", false, kOddHistory},
    {Action::Click, 14, ""},
    {Action::HoldOpen, 0, "Multi Multi wyniki losowań.txt"},
    {Action::SetCount, 0, "10"},
    {Action::Click, 13, ""},                    // loads while the file is held open for writing
    {Action::Release, 0, ""},
    {Action::Click, 1, ""},                     // both builds search the same three draws
    {Action::Click, 12, ""},
    {Action::Click, 15, ""},
};

inline std::string Title(std::size_t index, const Step& step) {
    static const char* const kNames[] = {"menu", "click", "count", "remove", "download", "read-only",
                                               "write", "hold open", "release"};
    std::string title = "== " + std::to_string(index + 1) + " " +
                        kNames[static_cast<int>(step.action)];
    if (step.id != 0) title += " " + std::to_string(step.id);
    if (*step.text) title += " \"" + std::string(step.text) + "\"";
    return title + "\n";
}

}  // namespace scenario
