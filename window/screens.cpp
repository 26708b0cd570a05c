#include "screens.h"

#include <vector>

#include <windows.h>

#include "controls.h"

namespace {

const Controls kStartPane = {&hPole6};
const Controls kHelpPane = {&hPole5};
const Controls kFields = {&hPole1, &hPole2, &hPole3, &hPole4};
const Controls kGameChoiceButtons = {&hPrzycisk14, &hPrzycisk27, &hPrzycisk38, &hPrzycisk81};
const Controls kMultiMultiButtons = {
    &hPrzycisk1,  &hPrzycisk2,  &hPrzycisk3,  &hPrzycisk4,  &hPrzycisk5,
    &hPrzycisk6,  &hPrzycisk7,  &hPrzycisk8,  &hPrzycisk9,  &hPrzycisk10,
    &hPrzycisk11, &hPrzycisk12, &hPrzycisk13, &hPrzycisk15, &hPrzycisk16,
    &hPrzycisk41, &hPrzycisk42, &hPrzycisk43, &hPrzycisk44};
const Controls kMiniLottoButtons = {&hPrzycisk20, &hPrzycisk21, &hPrzycisk22, &hPrzycisk23,
                                    &hPrzycisk24, &hPrzycisk25, &hPrzycisk26, &hPrzycisk28,
                                    &hPrzycisk47, &hPrzycisk48};
const Controls kLottoButtons = {&hPrzycisk30, &hPrzycisk31, &hPrzycisk32, &hPrzycisk33,
                                &hPrzycisk34, &hPrzycisk35, &hPrzycisk36, &hPrzycisk37,
                                &hPrzycisk39, &hPrzycisk45, &hPrzycisk46};

// One change of screen: what it hides and what it shows. All of it happens within one
// command, before anything repaints, so the order of the calls does not show.
struct ScreenChange {
    std::vector<const Controls*> hides;
    std::vector<const Controls*> shows;
};

struct GameScreenRow {
    int command;
    ScreenChange change;
};

const GameScreenRow kShowGameScreen[] = {
    {14, {{&kGameChoiceButtons}, {&kMultiMultiButtons}}},
    {27, {{&kGameChoiceButtons}, {&kMiniLottoButtons}}},
    {38, {{&kGameChoiceButtons}, {&kLottoButtons}}},
};

const GameScreenRow kShowGameChoice[] = {
    {15, {{&kMultiMultiButtons}, {&kGameChoiceButtons}}},
    {28, {{&kMiniLottoButtons}, {&kGameChoiceButtons}}},
    {39, {{&kLottoButtons}, {&kGameChoiceButtons}}},
};

// The menu items can be chosen on every screen, so each hides every control of the other
// screens: controls of two screens shown together would overlap at shared places.
const ScreenChange kToGameChoice = {
    {&kStartPane, &kHelpPane, &kMultiMultiButtons, &kMiniLottoButtons, &kLottoButtons},
    {&kFields, &kGameChoiceButtons}};
const ScreenChange kToHelp = {{&kStartPane, &kFields, &kGameChoiceButtons, &kMultiMultiButtons,
                               &kMiniLottoButtons, &kLottoButtons},
                              {&kHelpPane}};

// The buttons that searches and loads may have left disabled, "Inne gry" among them; the
// results-file buttons are not touched.
struct ClearRow {
    int command;
    Controls enables;
};

const ClearRow kClearGameScreen[] = {
    {12,
     {&hPrzycisk1, &hPrzycisk2, &hPrzycisk3, &hPrzycisk4, &hPrzycisk5, &hPrzycisk6, &hPrzycisk7,
      &hPrzycisk8, &hPrzycisk9, &hPrzycisk10, &hPrzycisk11, &hPrzycisk13, &hPrzycisk15,
      &hPrzycisk16, &hPrzycisk41, &hPrzycisk42}},
    {26,
     {&hPrzycisk20, &hPrzycisk21, &hPrzycisk22, &hPrzycisk23, &hPrzycisk24, &hPrzycisk25,
      &hPrzycisk28}},
    {37,
     {&hPrzycisk30, &hPrzycisk31, &hPrzycisk32, &hPrzycisk33, &hPrzycisk34, &hPrzycisk35,
      &hPrzycisk39}},
};

void ShowGroups(const std::vector<const Controls*>& groups, int showCommand) {
    for (const Controls* group : groups) {
        for (HWND* control : *group) ShowWindow(*control, showCommand);
    }
}

void Apply(const ScreenChange& change) {
    ShowGroups(change.hides, SW_HIDE);
    ShowGroups(change.shows, SW_SHOW);
}

template <typename Row, std::size_t N>
const Row* FindRow(const Row (&rows)[N], int command) {
    for (const Row& row : rows) {
        if (row.command == command) return &row;
    }
    return nullptr;
}

void ApplyRow(const GameScreenRow* row) {
    if (row) Apply(row->change);
}

}  // namespace

void ShowGameScreen(int command) { ApplyRow(FindRow(kShowGameScreen, command)); }

void ShowGameChoice(int command) { ApplyRow(FindRow(kShowGameChoice, command)); }

void ClearGameScreen(int command) {
    const ClearRow* row = FindRow(kClearGameScreen, command);
    if (!row) return;
    for (HWND* field : kFields) SetWindowTextA(*field, "");
    EnableControls(row->enables, TRUE);
}

void PrepareSearch() { Apply(kToGameChoice); }

void ShowHelp() { Apply(kToHelp); }

void CloseHelp() { Apply(kToGameChoice); }
