// Refreshing the three draw-history files from the download server.
#pragma once

#include <windows.h>

// The server's host name, fixed when the program is built.
extern const char DownloadServer[];

// A history file is about 263 KB and arrives within a second: a download past either bound is a
// body without end, stopped and refused. Tests make them small.
struct DownloadBounds {
    unsigned long bytes;
    unsigned long milliseconds;  // the whole transfer, from the call to its end
};
extern DownloadBounds downloadBounds;

// Downloads the Multi Multi, Lotto and Mini Lotto files in that order, every one whatever became
// of the others, then says in one message box whether all three arrived. A file whose download
// fails keeps its former content.
void PobierzPliki(HWND window);

// Fetches the URL into the file; true on success.
bool PobierzJedenPlik(HWND window, const char* url, const char* file);
