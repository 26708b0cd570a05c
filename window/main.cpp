// The program's entry and the main window's procedure.
#include <initializer_list>

#include <windows.h>

#include "controls.h"
#include "download.h"
#include "draw_history.h"
#include "results_file.h"
#include "screens.h"
#include "search_commands.h"

namespace {

const COLORREF kGray = RGB(169, 169, 169);
const COLORREF kBlack = RGB(0, 0, 0);
const char kClassName[] = "WindowClass";
const char kTitle[] = "Program wyszukujący liczb które najdłużej nie wypadły.";
constexpr int kClientWidth = 1350;
constexpr int kClientHeight = 750;

struct CommandRow {
    int id;
    void (*run)(HWND window, int command);
};

// Each handler in the one shape of a row: the window, for the handlers that need an owner,
// and the command.
constexpr auto kSearch = [](HWND window, int command) { SearchCommand(window, command); };
constexpr auto kLoad = [](HWND window, int command) { LoadDrawHistory(window, command); };
constexpr auto kClearGameScreen = [](HWND, int command) { ClearGameScreen(command); };
constexpr auto kShowGameScreen = [](HWND, int command) { ShowGameScreen(command); };
constexpr auto kShowGameChoice = [](HWND, int command) { ShowGameChoice(command); };
constexpr auto kPrepareSearch = [](HWND, int) { PrepareSearch(); };
constexpr auto kShowHelp = [](HWND, int) { ShowHelp(); };
constexpr auto kCloseHelp = [](HWND, int) { CloseHelp(); };
constexpr auto kSaveResults = [](HWND window, int) { DoFileOpenSave(window, 1); };
constexpr auto kOpenResults = [](HWND window, int) { DoFileOpenSave(window, 0); };
constexpr auto kDownloadHistory = [](HWND window, int) { PobierzPliki(window); };

// Tested in this order, the first matching row runs; an id no row names (a field's
// notification, a pane's id 0) does nothing.
const CommandRow kCommands[] = {
    {43, kSaveResults},     {45, kSaveResults},     {47, kSaveResults},
    {44, kOpenResults},     {46, kOpenResults},     {48, kOpenResults},
    {81, kDownloadHistory},
    {1, kSearch},           {2, kSearch},           {3, kSearch},
    {4, kSearch},           {5, kSearch},           {6, kSearch},
    {7, kSearch},           {8, kSearch},           {9, kSearch},
    {10, kSearch},          {11, kSearch},          {16, kSearch},
    {41, kSearch},          {42, kSearch},          {12, kClearGameScreen},
    {13, kLoad},            {14, kShowGameScreen},  {15, kShowGameChoice},
    {20, kSearch},          {21, kSearch},          {22, kSearch},
    {23, kSearch},          {24, kSearch},          {25, kLoad},
    {26, kClearGameScreen}, {27, kShowGameScreen},  {28, kShowGameChoice},
    {30, kSearch},          {31, kSearch},          {32, kSearch},
    {33, kSearch},          {34, kSearch},          {35, kSearch},
    {36, kLoad},            {37, kClearGameScreen}, {38, kShowGameScreen},
    {39, kShowGameChoice},  {1001, kPrepareSearch}, {1003, kShowHelp},
    {1004, kCloseHelp},
};

void RunCommand(HWND window, int id) {
    for (const CommandRow& row : kCommands) {
        if (row.id == id) {
            row.run(window, id);
            return;
        }
    }
}

// The brush is made at the first query of its kind, whichever control asks, and kept for the
// life of the process. Controls not listed keep the platform's default colours.
LRESULT AnswerColours(HBRUSH& brush, WPARAM wParam, LPARAM lParam,
                      std::initializer_list<HWND> greyControls) {
    if (!brush) brush = CreateSolidBrush(kGray);
    for (HWND control : greyControls) {
        if (control == reinterpret_cast<HWND>(lParam)) {
            HDC dc = reinterpret_cast<HDC>(wParam);
            SetTextColor(dc, kBlack);
            SetBkColor(dc, kGray);
            return reinterpret_cast<LRESULT>(brush);
        }
    }
    return 0;
}

void ReportStartFailure(const char* text) {
    MessageBoxA(NULL, text, "Error!", MB_ICONEXCLAMATION | MB_OK);
}

}  // namespace

LRESULT CALLBACK WndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        return 0;
    case WM_CLOSE:
        // The window is not destroyed: it goes away with the process once the loop ends.
        PostQuitMessage(0);
        return 0;
    case WM_COMMAND:
        RunCommand(window, LOWORD(wParam));
        return 0;
    case WM_CTLCOLORSTATIC: {
        static HBRUSH hBrushGray = NULL;
        return AnswerColours(hBrushGray, wParam, lParam,
                             {hEtykieta1, hEtykieta2, hEtykieta3, hEtykieta4});
    }
    case WM_CTLCOLOREDIT: {
        // Reaches the panes only before they turn read-only; read-only edits ask
        // WM_CTLCOLORSTATIC, which leaves them in the default colours.
        static HBRUSH hBrushGray = NULL;
        return AnswerColours(hBrushGray, wParam, lParam, {hPole5, hPole6});
    }
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

namespace {

ATOM RegisterMainClass(HINSTANCE instance) {
    WNDCLASSEXA wc = {};
    wc.cbSize = sizeof(wc);
    wc.style = 0;
    wc.lpfnWndProc = WndProc;
    wc.cbClsExtra = 0;
    wc.cbWndExtra = 0;
    wc.hInstance = instance;
    wc.hIcon = LoadIconA(NULL, IDI_APPLICATION);
    wc.hCursor = LoadCursorA(NULL, IDC_ARROW);
    wc.hbrBackground = CreateSolidBrush(kGray);
    wc.lpszMenuName = NULL;
    wc.lpszClassName = kClassName;
    wc.hIconSm = LoadIconA(NULL, IDI_APPLICATION);
    return RegisterClassExA(&wc);
}

// Sized for a 1350 x 750 client area without the menu bar, which is attached later and so
// takes its height from the client area; centred, negative when the screen is smaller.
HWND CreateMainWindow(HINSTANCE instance) {
    RECT rect = {0, 0, kClientWidth, kClientHeight};
    AdjustWindowRectEx(&rect, WS_OVERLAPPEDWINDOW, FALSE, WS_EX_CLIENTEDGE);
    int width = rect.right - rect.left;
    int height = rect.bottom - rect.top;
    int x = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
    int y = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
    return CreateWindowExA(WS_EX_CLIENTEDGE, kClassName, kTitle, WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                           x, y, width, height, NULL, NULL, instance, NULL);
}

int RunMessageLoop() {
    MSG msg = {};
    // No accelerators and no dialog-message handling: Tab does not move between controls.
    while (GetMessageA(&msg, NULL, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE, LPSTR, int) {
    if (!RegisterMainClass(hInstance)) {
        ReportStartFailure("Window Registration Failed!");
        return 0;
    }
    HWND window = CreateMainWindow(hInstance);
    if (window == NULL) {
        ReportStartFailure("Window Creation Failed!");
        return 0;
    }
    CreateControls(window, hInstance);
    CreateMainMenu(window);
    return RunMessageLoop();
}
