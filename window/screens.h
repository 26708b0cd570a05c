// Moving between the screens of the main window. A screen is only the set of controls shown
// together: every handler hides and shows controls and sets enabled flags, nothing more, and
// the current screen is stored nowhere but in what is visible.
#pragma once

// 14, 27, 38: from the game choice to the Multi Multi, Mini Lotto or Lotto screen.
void ShowGameScreen(int command);
// 15, 28, 39: from a game screen back to the game choice; enabled flags stay as they are.
void ShowGameChoice(int command);
// 12, 26, 37: empties the four fields and enables the game screen's buttons again.
void ClearGameScreen(int command);
// 1001: from the start text to the game choice.
void PrepareSearch();
// 1003: the help text in place of the fields and buttons.
void ShowHelp();
// 1004: from the help text to the game choice, whatever was shown before the help.
void CloseHelp();
