#include "download.h"

#include <string>

#include <urlmon.h>
#include <windows.h>

#include "draw_history.h"

const char DownloadServer[] = LOTTO_DOWNLOAD_SERVER;

namespace {

struct HistoryDownload {
    const char* path;  // after the host; the empty segment is the server's own layout
    const char* file;
};

const HistoryDownload kDownloads[] = {
    {"//Multi.txt", kMultiMultiHistoryFile},
    {"//Lotto.txt", kLottoHistoryFile},
    {"//MiniLotto.txt", kMiniLottoHistoryFile},
};

}  // namespace

bool PobierzJedenPlik(HWND, const char* url, const char* file) {
    return URLDownloadToFileA(NULL, url, file, 0, NULL) == S_OK;
}

void PobierzPliki(HWND window) {
    bool all = true;
    for (const HistoryDownload& download : kDownloads) {
        std::string url = std::string("https://") + DownloadServer + download.path;
        all = PobierzJedenPlik(window, url.c_str(), download.file) && all;
    }
    if (all) {
        MessageBoxA(window, "Baza losowań została zaktualizowana.\nPobrano pliki txt z wynikami losowań.",
                    "SUKCES", MB_OK);
    } else {
        MessageBoxA(window, "Błąd pobierania jednego z plików", "BŁĄD", MB_ICONERROR);
    }
}
