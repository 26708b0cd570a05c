// The process-wide time-outs of the internet library under the URL download, and the option
// that names a transfer's address, for native builds on our own platform layer.
#pragma once

#include <windows.h>

typedef LPVOID HINTERNET;

#define INTERNET_OPTION_CONNECT_TIMEOUT 2  // milliseconds to set up the connection, TLS included
#define INTERNET_OPTION_RECEIVE_TIMEOUT 6  // milliseconds a transfer may wait for data
#define INTERNET_OPTION_URL 34             // the address of the request (IWinInetInfo::QueryOption)

// With a NULL handle, sets one of the options above for every later download of the process,
// from a DWORD of milliseconds; FALSE for another handle, option or size, or for 0.
BOOL WINAPI InternetSetOptionA(HINTERNET internet, DWORD option, LPVOID buffer, DWORD length);
