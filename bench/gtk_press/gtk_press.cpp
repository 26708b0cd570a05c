// One search press on the GTK display, timed as the user waits for it: the real program loads
// a window of draws with "Wczytaj", then the press runs and the results field shows its block.
// Or the opening of a results file, timed from the file's choice in the dialog.
// Run under a display (bench/gtk_press.sh starts Xvfb) in a folder holding the history files.
// Prints a line per press: its handler, until the window shows the result and takes input
// again, until the text view has laid out every line, and the process's peak memory.
//
// Usage: lotto_gtk_press SCREEN_BUTTON LOAD_BUTTON DRAWS SEARCH_BUTTON [PRESSES]
//        lotto_gtk_press open SCREEN_BUTTON OPEN_BUTTON FILE
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <gtk/gtk.h>
#include <windows.h>

#include "controls.h"
#include "core.h"
#include "gtk_display.h"
#include "resident.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Press {
    Clock::time_point clicked, handled, shown, answering;
    bool waitingForPaint = false;
    bool refused = false;  // the press showed a message box instead of its block
};

std::vector<std::function<void()>> steps;
std::size_t nextStep = 0;
std::vector<Press> presses;
std::string fileToOpen;  // UTF-8, the answer of every file dialog

double seconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

HWND mainWindow() { return w32::findWindow(hPole1)->parent; }

// The first source run after the click's command was dispatched: the handler has returned.
gboolean markHandled(gpointer) {
    presses.back().handled = Clock::now();
    return G_SOURCE_REMOVE;
}

gboolean markAnswering(gpointer) {
    presses.back().answering = Clock::now();
    return G_SOURCE_REMOVE;
}

// The first frame painted after a press shows its block; input waiting then is taken at
// the default priority, before the text view goes on laying out lines in the background.
void onAfterPaint(GdkFrameClock*, gpointer) {
    if (presses.empty() || !presses.back().waitingForPaint) return;
    presses.back().waitingForPaint = false;
    presses.back().shown = Clock::now();
    g_idle_add_full(G_PRIORITY_DEFAULT, markAnswering, nullptr, nullptr);
}

// The file is chosen once the dialog shows it chosen (it reads its folder in the background);
// the open is timed from then on, the dialog's own time being the user's.
void answerFileDialog(GtkWidget* dialog) {
    GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
    if (!g_object_get_data(G_OBJECT(dialog), "asked")) {
        g_object_set_data(G_OBJECT(dialog), "asked", dialog);
        gtk_file_chooser_set_filename(chooser, fileToOpen.c_str());
        return;
    }
    gchar* chosen = gtk_file_chooser_get_filename(chooser);
    const bool ready = chosen && fileToOpen == chosen;
    g_free(chosen);
    if (!ready) return;
    presses.back().clicked = Clock::now();
    presses.back().waitingForPaint = true;
    gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_ACCEPT);
    g_idle_add_full(G_PRIORITY_HIGH, markHandled, nullptr, nullptr);
}

// A dialog runs a loop of its own, in which the steps go on: a file dialog gets the file, a
// message box is answered with OK.
bool answerDialog() {
    GList* windows = gtk_window_list_toplevels();
    bool answered = false;
    for (GList* w = windows; w; w = w->next) {
        GtkWidget* dialog = GTK_WIDGET(w->data);
        if (!GTK_IS_DIALOG(dialog) || !gtk_widget_get_visible(dialog)) continue;
        answered = true;
        if (GTK_IS_FILE_CHOOSER(dialog)) {
            answerFileDialog(dialog);
            continue;
        }
        gtk_dialog_response(GTK_DIALOG(dialog), IDOK);
        if (!presses.empty()) presses.back().refused = true;
    }
    g_list_free(windows);
    return answered;
}

// Runs the next step whenever nothing else is pending: the program waits for input, the
// display has drawn and laid out all it had to.
gboolean runNextStep(gpointer) {
    if (answerDialog()) return G_SOURCE_CONTINUE;
    if (nextStep < steps.size()) {
        steps[nextStep++]();
        return G_SOURCE_CONTINUE;
    }
    return G_SOURCE_REMOVE;
}

void click(HWND* button) { w32::userClick(*button); }

// A press whose handler shows a file dialog is timed from the dialog's answer instead.
void startPress(HWND* button) {
    if (presses.empty()) {
        GdkFrameClock* clock = gtk_widget_get_frame_clock(GTK_WIDGET(w32::gtkWindowOf(mainWindow())));
        g_signal_connect(clock, "after-paint", G_CALLBACK(onAfterPaint), nullptr);
    }
    presses.push_back({});
    presses.back().waitingForPaint = fileToOpen.empty();
    presses.back().clicked = Clock::now();
    click(button);
    if (fileToOpen.empty()) g_idle_add_full(G_PRIORITY_HIGH, markHandled, nullptr, nullptr);
}

HWND* buttonById(int id) {
    for (HWND* button : {&hPrzycisk1, &hPrzycisk2, &hPrzycisk3, &hPrzycisk4, &hPrzycisk5, &hPrzycisk6,
                         &hPrzycisk7, &hPrzycisk8, &hPrzycisk9, &hPrzycisk10, &hPrzycisk11, &hPrzycisk13,
                         &hPrzycisk14, &hPrzycisk16, &hPrzycisk20, &hPrzycisk21, &hPrzycisk22, &hPrzycisk23,
                         &hPrzycisk24, &hPrzycisk25, &hPrzycisk27, &hPrzycisk30, &hPrzycisk31, &hPrzycisk32,
                         &hPrzycisk33, &hPrzycisk34, &hPrzycisk35, &hPrzycisk36, &hPrzycisk38, &hPrzycisk41,
                         &hPrzycisk42, &hPrzycisk44}) {
        if (*button && GetDlgCtrlID(*button) == id) return button;
    }
    std::fprintf(stderr, "no button %d\n", id);
    std::exit(2);
}

void report(double memoryBefore) {
    std::printf("%-8s %10s %12s %12s %10s\n", "press", "handler", "shown", "answers", "laid out");
    Clock::time_point laidOut = Clock::now();
    for (std::size_t i = 0; i < presses.size(); ++i) {
        const Press& p = presses[i];
        // Each press is laid out by the time the next one starts.
        Clock::time_point end = i + 1 < presses.size() ? presses[i + 1].clicked : laidOut;
        if (p.refused) {
            std::printf("%-8zu refused with a message box\n", i + 1);
            continue;
        }
        std::printf("%-8zu %9.3fs %11.3fs %11.3fs %9.3fs\n", i + 1, seconds(p.clicked, p.handled),
                    seconds(p.clicked, p.shown), seconds(p.clicked, p.answering), seconds(p.clicked, end));
    }
    std::printf("results field %zu bytes; memory %.0f MB before the first press, %.0f MB at the peak\n",
                w32::findWindow(hPole2)->text.size(), memoryBefore, residentMegabytes("VmHWM:"));
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    const bool open = argc == 5 && std::strcmp(argv[1], "open") == 0;
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s SCREEN_BUTTON LOAD_BUTTON DRAWS SEARCH_BUTTON [PRESSES]\n"
                             "       %s open SCREEN_BUTTON OPEN_BUTTON FILE\n", argv[0], argv[0]);
        return 2;
    }
    if (!gtk_init_check(&argc, &argv)) {
        std::fprintf(stderr, "no display\n");
        return 1;
    }
    double memoryBefore = 0;
    steps = {[] { w32::userChooseMenu(mainWindow(), 1001); }};
    const auto measureFromHere = [&] { memoryBefore = residentMegabytes("VmRSS:"); };
    if (open) {
        const int screen = std::atoi(argv[2]), button = std::atoi(argv[3]);
        fileToOpen = argv[4];
        steps.insert(steps.end(), {[=] { click(buttonById(screen)); }, measureFromHere,
                                   [=] { startPress(buttonById(button)); }});
    } else {
        const int screen = std::atoi(argv[1]), load = std::atoi(argv[2]), search = std::atoi(argv[4]);
        const std::string draws = argv[3];
        const int count = argc > 5 ? std::atoi(argv[5]) : 1;
        steps.insert(steps.end(), {[=] { click(buttonById(screen)); }, [=] { w32::userType(hPole4, draws); },
                                   [=] { click(buttonById(load)); }, measureFromHere});
        for (int i = 0; i < count; ++i) steps.push_back([=] { startPress(buttonById(search)); });
    }
    steps.push_back([&] {
        report(memoryBefore);
        w32::userClose(mainWindow());
    });
    g_idle_add_full(G_PRIORITY_LOW, runNextStep, nullptr, nullptr);
    static char commandLine[] = "";
    return WinMain(reinterpret_cast<HINSTANCE>(0x400000), nullptr, commandLine, SW_SHOWDEFAULT);
}
