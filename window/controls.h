// Every child control of the main window and its menu, made once at start-up and kept for the
// life of the process. A button's handle bears its control id: hPrzycisk13 sends command 13.
#pragma once

#include <vector>

#include <windows.h>

extern HWND hPrzycisk1, hPrzycisk2, hPrzycisk3, hPrzycisk4, hPrzycisk5, hPrzycisk6, hPrzycisk7,
    hPrzycisk8, hPrzycisk9, hPrzycisk10, hPrzycisk11, hPrzycisk12, hPrzycisk13, hPrzycisk14,
    hPrzycisk15, hPrzycisk16;
extern HWND hPrzycisk20, hPrzycisk21, hPrzycisk22, hPrzycisk23, hPrzycisk24, hPrzycisk25,
    hPrzycisk26, hPrzycisk27, hPrzycisk28;
extern HWND hPrzycisk30, hPrzycisk31, hPrzycisk32, hPrzycisk33, hPrzycisk34, hPrzycisk35,
    hPrzycisk36, hPrzycisk37, hPrzycisk38, hPrzycisk39;
extern HWND hPrzycisk41, hPrzycisk42, hPrzycisk43, hPrzycisk44, hPrzycisk45, hPrzycisk46,
    hPrzycisk47, hPrzycisk48;
extern HWND hPrzycisk81;

// hPole1 drawn numbers, hPole2 results, hPole3 draw dates, hPole4 the count N typed by the user,
// hPole5 the help pane, hPole6 the start pane.
extern HWND hPole1, hPole2, hPole3, hPole4, hPole5, hPole6;
extern HWND hEtykieta1, hEtykieta2, hEtykieta3, hEtykieta4;

// A group of controls, by the handles they are kept in.
using Controls = std::vector<HWND*>;

void EnableControls(const Controls& controls, BOOL enable);

// Every button, field, label and pane, in their fixed creation order; the buttons, the fields
// and the help pane start hidden, the labels and the start pane shown.
void CreateControls(HWND window, HINSTANCE instance);

// The menu bar "Plik" / "Pomoc", attached to the window.
void CreateMainMenu(HWND window);
