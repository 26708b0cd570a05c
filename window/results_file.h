// The results field saved to a text file and opened from one: the field's bytes exactly, code
// page 1250 with CR LF, nothing added.
#pragma once

#include <windows.h>

// Shows the save (save != 0) or open dialog and moves the text of the results field (id 401)
// to or from the chosen file. 1 when the dialog was cancelled or the file was saved or opened;
// 0 after the failure message.
int DoFileOpenSave(HWND window, int save);

// Writes the field's text to the file, which is replaced only once the whole text is on disk:
// on failure, or for an empty field, the file stays as it was. 1 when the text was saved.
int SaveFile(HWND field, const char* path);

// Makes the file's content up to its first NUL the field's text. 1 on success; on failure, a
// file larger than the field's bound among them, the field keeps its text.
int LoadFile(HWND field, const char* path);
