/*
 * Builds every child control of the main window from constant tables: buttons, edit fields, static
 * labels and two full-window panes. Each row holds a pointer to a global handle, and creating the
 * row fills that handle in for the rest of the program. CreateControls runs the tables in a fixed
 * order and only then sets the read-only flags, because that step reads the handles the earlier
 * steps filled. After it runs, only the labels and the start pane are visible; every button and
 * field waits hidden until a screen shows it. CreateMainMenu then adds the "Plik" / "Pomoc" bar.
 */
#include "controls.h"

#include <vector>

#include "texts.h"

// Each handle is NULL until CreateControls stores into it through kButtons; the number in each
// name is the control id given in that table.
HWND hPrzycisk1, hPrzycisk2, hPrzycisk3, hPrzycisk4, hPrzycisk5, hPrzycisk6, hPrzycisk7,
    hPrzycisk8, hPrzycisk9, hPrzycisk10, hPrzycisk11, hPrzycisk12, hPrzycisk13, hPrzycisk14,
    hPrzycisk15, hPrzycisk16;
HWND hPrzycisk20, hPrzycisk21, hPrzycisk22, hPrzycisk23, hPrzycisk24, hPrzycisk25,
    hPrzycisk26, hPrzycisk27, hPrzycisk28;
HWND hPrzycisk30, hPrzycisk31, hPrzycisk32, hPrzycisk33, hPrzycisk34, hPrzycisk35,
    hPrzycisk36, hPrzycisk37, hPrzycisk38, hPrzycisk39;
HWND hPrzycisk41, hPrzycisk42, hPrzycisk43, hPrzycisk44, hPrzycisk45, hPrzycisk46,
    hPrzycisk47, hPrzycisk48;
HWND hPrzycisk81;

HWND hPole1, hPole2, hPole3, hPole4, hPole5, hPole6;
HWND hEtykieta1, hEtykieta2, hEtykieta3, hEtykieta4;

namespace {

// Every button is 150x40. Rows stand 50 pixels apart in y, so a column keeps a 10-pixel gap
// between buttons.
constexpr int kButtonWidth = 150;
constexpr int kButtonHeight = 40;

struct ButtonRow {
    HWND* handle;
    int id;
    const char* text;
    int x, y;
    // Added to WS_CHILD | WS_VISIBLE; only button 81 sets it.
    DWORD extraStyle = 0;
};

// In creation order. Buttons of different screens share places; only one screen's buttons
// are ever shown at a time.
const ButtonRow kButtons[] = {
    {&hPrzycisk1, 1, "Wyszukaj 2", 1030, 120},
    {&hPrzycisk2, 2, "Wyszukaj 2 z 3", 1030, 170},
    {&hPrzycisk3, 3, "Wyszukaj 3", 1030, 220},
    {&hPrzycisk4, 4, "Wyszukaj 3 z 4", 1030, 270},
    {&hPrzycisk5, 5, "Wyszukaj 4", 1030, 320},
    {&hPrzycisk6, 6, "Wyszukaj 3 z 5", 1030, 370},
    {&hPrzycisk7, 7, "Wyszukaj 4 z 5", 1030, 420},
    {&hPrzycisk16, 16, "Wyszukaj 5 z 5", 1030, 470},
    {&hPrzycisk8, 8, "Wyszukaj 4 z 6", 1030, 520},
    {&hPrzycisk9, 9, "Wyszukaj 5 z 6", 1190, 120},
    {&hPrzycisk10, 10, "Wyszukaj 5 z 7", 1190, 170},
    {&hPrzycisk11, 11, "Wyszukaj 5 z 8", 1190, 220},
    {&hPrzycisk12, 12, "Wyczyść", 1030, 630},
    {&hPrzycisk13, 13, "Wczytaj", 1030, 580},
    {&hPrzycisk41, 41, "Wyszukaj 6 z 8", 1190, 270},
    {&hPrzycisk42, 42, "Wyszukaj 7 z 10", 1190, 320},
    {&hPrzycisk14, 14, "Multi Multi", 1030, 120},
    {&hPrzycisk43, 43, "Zapisz znalezione", 1190, 370},
    {&hPrzycisk44, 44, "Otwórz znalezione", 1190, 420},
    {&hPrzycisk15, 15, "Inne gry", 1190, 470},
    {&hPrzycisk20, 20, "Wyszukaj 1", 1030, 120},
    {&hPrzycisk21, 21, "Wyszukaj 2", 1030, 170},
    {&hPrzycisk22, 22, "Wyszukaj 2 z 3", 1030, 220},
    {&hPrzycisk23, 23, "Wyszukaj 3 z 4", 1030, 270},
    {&hPrzycisk24, 24, "Wyszukaj 3 z 5", 1030, 320},
    {&hPrzycisk25, 25, "Wczytaj", 1030, 370},
    {&hPrzycisk26, 26, "Wyczyść", 1030, 420},
    {&hPrzycisk27, 27, "Mini Lotto", 1030, 170},
    {&hPrzycisk28, 28, "Inne gry", 1030, 570},
    {&hPrzycisk47, 47, "Zapisz znalezione", 1030, 470},
    {&hPrzycisk48, 48, "Otwórz znalezione", 1030, 520},
    {&hPrzycisk30, 30, "Wyszukaj 1", 1030, 120},
    {&hPrzycisk31, 31, "Wyszukaj 2", 1030, 170},
    {&hPrzycisk32, 32, "Wyszukaj 2 z 3", 1030, 220},
    {&hPrzycisk33, 33, "Wyszukaj 3", 1030, 270},
    {&hPrzycisk34, 34, "Wyszukaj 3 z 4", 1030, 320},
    {&hPrzycisk35, 35, "Wyszukaj 3 z 5", 1030, 370},
    {&hPrzycisk36, 36, "Wczytaj", 1030, 420},
    {&hPrzycisk37, 37, "Wyczyść", 1030, 470},
    {&hPrzycisk38, 38, "Lotto", 1030, 220},
    // The only text too long for one line: it wraps onto centred lines.
    {&hPrzycisk81, 81, "Aktualizuj bazę losowań", 1030, 270, BS_MULTILINE | BS_CENTER},
    {&hPrzycisk39, 39, "Inne gry", 1030, 620},
    {&hPrzycisk45, 45, "Zapisz znalezione", 1030, 520},
    {&hPrzycisk46, 46, "Otwórz znalezione", 1030, 570},
};

struct FieldRow {
    HWND* handle;
    int id;  // 401, not 52, is the results field: the results file finds it by that id
    int x, y, width, height;
    // Applied after creation by SetReadOnlyFlags through EM_SETREADONLY, not through the creation
    // style.
    BOOL readOnly;
};

// The three tall columns touch edge to edge (40+220=260, 260+500=760), and the results column ends
// at 1010, 20 pixels left of the button column at 1030. Only the count field at 1030,60 can be
// typed into.
const FieldRow kFields[] = {
    {&hPole1, 51, 260, 40, 500, 630, TRUE},
    {&hPole2, 401, 760, 40, 250, 630, TRUE},
    {&hPole3, 53, 40, 40, 220, 630, TRUE},
    {&hPole4, 54, 1030, 60, 150, 40, FALSE},
};

struct LabelRow {
    HWND* handle;
    const char* text;
    int x, y, width, height;
};

// Labels sit at y 15, above the columns that start at y 40. The fourth label is 35 high so that
// its long text wraps, and it ends at y 50, above the count field at y 60.
const LabelRow kLabels[] = {
    {&hEtykieta1, "Data losowania", 40, 15, 100, 20},
    {&hEtykieta2, "Wylosowane liczby", 260, 15, 200, 20},
    {&hEtykieta3, "Najdłużej oczekiwane zestawy", 760, 15, 220, 20},
    {&hEtykieta4, "Wpisz ile losowań ma być przeszukanych", 1030, 15, 150, 35},
};

struct PaneRow {
    HWND* handle;
    const char* text;
    DWORD style;
    // Decides both whether the pane is hidden after creation and whether it is painted at once.
    bool startsShown;
};

constexpr DWORD kPaneStyle =
    WS_CHILD | WS_VISIBLE | WS_BORDER | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN;

const PaneRow kPanes[] = {
    {&hPole5, kHelpText, kPaneStyle | WS_VSCROLL, false},
    {&hPole6, kStartText, kPaneStyle, true},
};

struct MenuItemRow {
    UINT_PTR id;
    const char* text;
};

struct PopupRow {
    const char* title;
    std::vector<MenuItemRow> items;
};

const PopupRow kMenu[] = {
    {"Plik", {{1001, "Przygotuj wyszukiwanie"}}},
    {"Pomoc", {{1003, "Otwórz okno pomocy..."}, {1004, "Zamknij okno pomocy..."}}},
};

// For a child window the menu-handle parameter carries the control id; the cast through INT_PTR
// widens the int to pointer size before it becomes an HMENU.
HWND CreateChild(HWND parent, HINSTANCE instance, DWORD exStyle, const char* className,
                 const char* text, DWORD style, int x, int y, int width, int height, int id) {
    return CreateWindowExA(exStyle, className, text, style, x, y, width, height, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, NULL);
}

void CreateButtons(HWND window, HINSTANCE instance) {
    for (const ButtonRow& b : kButtons) {
        *b.handle = CreateChild(window, instance, 0, "BUTTON", b.text,
                                WS_CHILD | WS_VISIBLE | b.extraStyle, b.x, b.y, kButtonWidth,
                                kButtonHeight, b.id);
        // Created visible and hidden at once, so every button starts hidden until its screen shows
        // it.
        ShowWindow(*b.handle, SW_HIDE);
    }
}

// Fields share one sunken, scrolling, multiline style; only their id, place and size come from the
// table.
void CreateFields(HWND window, HINSTANCE instance) {
    for (const FieldRow& f : kFields) {
        *f.handle = CreateChild(window, instance, WS_EX_CLIENTEDGE, "EDIT", "",
                                WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | ES_MULTILINE |
                                    ES_AUTOVSCROLL,
                                f.x, f.y, f.width, f.height, f.id);
        ShowWindow(*f.handle, SW_HIDE);
    }
}

void CreateLabels(HWND window, HINSTANCE instance) {
    for (const LabelRow& l : kLabels) {
        *l.handle = CreateChild(window, instance, 0, "STATIC", l.text, WS_CHILD | WS_VISIBLE,
                                l.x, l.y, l.width, l.height, 0);
    }
}

HFONT CreatePaneFont() {
    // A 30-pixel Arial; each call makes a new font, so each pane gets its own.
    return CreateFontA(30, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, "Arial");
}

// Each pane is stretched over the client area as it is before the menu bar exists, so it
// reaches below the visible client area by the menu bar's height.
void CreatePanes(HWND window, HINSTANCE instance) {
    for (const PaneRow& p : kPanes) {
        HFONT font = CreatePaneFont();
        *p.handle = CreateChild(window, instance, 0, "EDIT", p.text, p.style, 990, 60, 300, 150, 0);
        SendMessageA(*p.handle, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
        if (!p.startsShown) ShowWindow(*p.handle, SW_HIDE);
        RECT client;
        GetClientRect(window, &client);
        MoveWindow(*p.handle, client.left, client.top, client.right - client.left,
                   client.bottom - client.top, TRUE);
        // Forces the start pane to paint now rather than at the next pass of the message loop.
        if (p.startsShown) UpdateWindow(*p.handle);
    }
}

void SetReadOnly(HWND edit, BOOL readOnly) { SendMessageA(edit, EM_SETREADONLY, readOnly, 0); }

void SetReadOnlyFlags() {
    for (const FieldRow& f : kFields) SetReadOnly(*f.handle, f.readOnly);
    // Panes are always read-only, whatever their table says, so the start and help texts cannot be
    // edited.
    for (const PaneRow& p : kPanes) SetReadOnly(*p.handle, TRUE);
}

}  // namespace

void CreateControls(HWND window, HINSTANCE instance) {
    CreateButtons(window, instance);
    CreateFields(window, instance);
    CreateLabels(window, instance);
    CreatePanes(window, instance);
    SetReadOnlyFlags();
}

// Reads each handle through its pointer at call time, so a group built before CreateControls still
// reaches the handles it fills in later.
void EnableControls(const Controls& controls, BOOL enable) {
    for (HWND* control : controls) EnableWindow(*control, enable);
}

void CreateMainMenu(HWND window) {
    HMENU bar = CreateMenu();
    for (const PopupRow& popup : kMenu) {
        HMENU items = CreatePopupMenu();
        for (const MenuItemRow& item : popup.items) AppendMenuA(items, MF_STRING, item.id, item.text);
        // MF_POPUP takes the popup's handle in place of an item id; choosing an item sends
        // WM_COMMAND with its id, such as 1003.
        AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(items), popup.title);
    }
    // Only after this does the window have a menu bar, which shrinks the client area the panes
    // were sized to.
    SetMenu(window, bar);
}
