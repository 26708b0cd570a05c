// URLDownloadToFileA over libcurl: https only, the certificate checked against the trust store,
// and the target replaced only by a complete download.
#include <urlmon.h>

#include "codepage.h"
#include "core.h"

#include <curl/curl.h>

#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace w32 {

DownloadSettings& downloadSettings() {
    static DownloadSettings settings;
    return settings;
}

}  // namespace w32

using namespace w32;

namespace {

size_t writeTo(char* bytes, size_t size, size_t count, void* file) {
    return std::fwrite(bytes, size, count, static_cast<FILE*>(file)) * size;
}

// True when the server answered 2xx and the whole body reached the file.
bool fetch(const char* url, FILE* out) {
    CURL* curl = curl_easy_init();
    if (!curl) return false;
    const DownloadSettings& settings = downloadSettings();
    curl_slist* connectTo = nullptr;
    if (!settings.connectTo.empty()) connectTo = curl_slist_append(nullptr, settings.connectTo.c_str());
    curl_easy_setopt(curl, CURLOPT_URL, url);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!settings.trustFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, settings.trustFile.c_str());
    if (connectTo) curl_easy_setopt(curl, CURLOPT_CONNECT_TO, connectTo);
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    // No signals from the resolver's time-out on the window's thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, settings.connectSeconds);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, settings.stallSeconds);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, writeTo);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, out);
    bool ok = curl_easy_perform(curl) == CURLE_OK;
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);
    curl_slist_free_all(connectTo);
    // FAILONERROR lets some statuses through (401, 407); anything but a 2xx is no file.
    return ok && status >= 200 && status < 300;
}

// The mode a file created by open(…, 0666) would get.
mode_t newFileMode() {
    mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

}  // namespace

HRESULT WINAPI URLDownloadToFileA(LPUNKNOWN, LPCSTR url, LPCSTR fileName, DWORD, LPBINDSTATUSCALLBACK) {
    if (!url || !fileName) return E_INVALIDARG;
    // Names come in code page 1250, as to every ANSI call; the file system holds UTF-8.
    std::string target = utf8FromCp1250(fileName);
    std::string temp = folderOf(target) + "/.download-XXXXXX";
    int fd = mkstemp(temp.data());
    if (fd == -1) return INET_E_DOWNLOAD_FAILURE;
    FILE* out = fdopen(fd, "wb");
    if (!out) {
        ::close(fd);
        unlink(temp.c_str());
        return INET_E_DOWNLOAD_FAILURE;
    }
    bool complete = fchmod(fd, newFileMode()) == 0 && fetch(url, out) && std::fflush(out) == 0 && fsync(fd) == 0;
    complete = std::fclose(out) == 0 && complete;
    if (complete && std::rename(temp.c_str(), target.c_str()) == 0) return S_OK;
    unlink(temp.c_str());
    return INET_E_DOWNLOAD_FAILURE;
}
