// Moving between the screens of the main window. A screen is only the set of controls shown
// together, so the current screen is stored nowhere but in what is visible. The handlers hide
// and show controls; only ClearGameScreen touches field texts and enabled flags.
#pragma once

// 14, 27, 38: from the game choice to the Multi Multi, Mini Lotto or Lotto screen.
void ShowGameScreen(int command);
// 15, 28, 39: from a game screen back to the game choice; enabled flags stay as they are.
void ShowGameChoice(int command);
// 12, 26, 37: empties the four fields and enables the game screen's buttons again.
void ClearGameScreen(int command);
// The menu's three items lead to their screen from whichever screen is showing.
// 1001: to the game choice; meant for leaving the start text.
void PrepareSearch();
// 1003: the help text alone.
void ShowHelp();
// 1004: to the game choice, whichever screen was showing before the help.
void CloseHelp();
