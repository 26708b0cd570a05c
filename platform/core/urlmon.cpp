// URLDownloadToFileA over libcurl: https only, the certificate checked against the trust store,
// the final status and headers handed to the caller's callback before the body; and the
// process-wide time-outs that InternetSetOptionA sets for it.
#include <urlmon.h>
#include <wininet.h>

#include "codepage.h"
#include "core.h"

#include <curl/curl.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

namespace w32 {

DownloadSettings& downloadSettings() {
    static DownloadSettings settings;
    return settings;
}

bool& laxAsWine() {
    static bool lax = false;
    return lax;
}

}  // namespace w32

using namespace w32;

const IID IID_IUnknown = {0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
const IID IID_IBindStatusCallback = {0x79EAC9C1, 0xBAF9, 0x11CE, {0x8C, 0x82, 0x00, 0xAA, 0x00, 0x4B, 0xA9, 0x0B}};
const IID IID_IHttpNegotiate = {0x79EAC9D2, 0xBAF9, 0x11CE, {0x8C, 0x82, 0x00, 0xAA, 0x00, 0x4B, 0xA9, 0x0B}};

namespace {

struct Transfer {
    FILE* out = nullptr;
    IHttpNegotiate* negotiate = nullptr;  // the callback's, or none
    bool ignoreAbort = false;
    std::string headers;  // of the response whose header lines are arriving
    long status = 0;      // of the final response, once its headers are whole
    bool aborted = false;
};

HRESULT tellResponse(const Transfer& transfer) {
    std::wstring headers;
    for (unsigned char c : transfer.headers) headers += static_cast<wchar_t>(c);
    LPWSTR extraHeaders = nullptr;
    return transfer.negotiate->lpVtbl->OnResponse(transfer.negotiate, static_cast<DWORD>(transfer.status),
                                                  headers.c_str(), nullptr, &extraHeaders);
}

// Header lines come one at a time, and a blank one ends a response's block; interim 1xx
// responses come before the final one, which alone is told to the callback.
size_t takeHeaderLine(char* bytes, size_t size, size_t count, void* data) {
    Transfer& transfer = *static_cast<Transfer*>(data);
    std::string line(bytes, size * count);
    if (line.rfind("HTTP/", 0) == 0) transfer.headers.clear();
    transfer.headers += line;
    if (line != "\r\n" && line != "\n") return line.size();
    long status = 0;
    if (std::sscanf(transfer.headers.c_str(), "HTTP/%*s %ld", &status) != 1 || status < 200) return line.size();
    transfer.status = status;
    if (transfer.negotiate && tellResponse(transfer) < 0 && !transfer.ignoreAbort) {
        transfer.aborted = true;
        return 0;  // libcurl ends the transfer
    }
    return line.size();
}

size_t writeBody(char* bytes, size_t size, size_t count, void* data) {
    return std::fwrite(bytes, size, count, static_cast<Transfer*>(data)->out) * size;
}

// libcurl's result for the transfer into the file.
CURLcode fetch(const char* url, Transfer& transfer) {
    CURL* curl = curl_easy_init();
    if (!curl) return CURLE_FAILED_INIT;
    const DownloadSettings& settings = downloadSettings();
    curl_slist* connectTo = nullptr;
    if (!settings.connectTo.empty()) connectTo = curl_slist_append(nullptr, settings.connectTo.c_str());
    curl_easy_setopt(curl, CURLOPT_URL, url);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!settings.trustFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, settings.trustFile.c_str());
    if (connectTo) curl_easy_setopt(curl, CURLOPT_CONNECT_TO, connectTo);
    // No signals from the resolver's time-out on the window's thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, settings.connectMilliseconds);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, (settings.stallMilliseconds + 999) / 1000);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, takeHeaderLine);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, writeBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    CURLcode result = curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    curl_slist_free_all(connectTo);
    return result;
}

IHttpNegotiate* negotiatorOf(LPBINDSTATUSCALLBACK callback) {
    void* negotiate = nullptr;
    if (!callback || callback->lpVtbl->QueryInterface(callback, IID_IHttpNegotiate, &negotiate) != S_OK) {
        return nullptr;
    }
    return static_cast<IHttpNegotiate*>(negotiate);
}

}  // namespace

HRESULT WINAPI URLDownloadToFileA(LPUNKNOWN, LPCSTR url, LPCSTR fileName, DWORD, LPBINDSTATUSCALLBACK callback) {
    if (!url || !fileName) return E_INVALIDARG;
    // Names come in code page 1250, as to every ANSI call; the file system holds UTF-8.
    std::string target = utf8FromCp1250(fileName);
    if (isReadOnlyFile(target)) return INET_E_DOWNLOAD_FAILURE;
    Transfer transfer;
    transfer.out = std::fopen(target.c_str(), "wb");
    if (!transfer.out) return INET_E_DOWNLOAD_FAILURE;
    transfer.ignoreAbort = laxAsWine();
    transfer.negotiate = negotiatorOf(callback);
    CURLcode result = fetch(url, transfer);
    if (transfer.negotiate) transfer.negotiate->lpVtbl->Release(transfer.negotiate);
    bool written = std::fflush(transfer.out) == 0 && fsync(fileno(transfer.out)) == 0;
    written = std::fclose(transfer.out) == 0 && written;
    if (transfer.aborted) return E_ABORT;
    bool whole = result == CURLE_OK && transfer.status >= 200 && transfer.status < 300;
    if (laxAsWine()) whole = transfer.status != 0;
    return whole && written ? S_OK : INET_E_DOWNLOAD_FAILURE;
}

BOOL WINAPI InternetSetOptionA(HINTERNET internet, DWORD option, LPVOID buffer, DWORD length) {
    DWORD milliseconds = 0;
    if (internet || !buffer || length != sizeof milliseconds) return FALSE;
    std::memcpy(&milliseconds, buffer, sizeof milliseconds);
    DownloadSettings& settings = downloadSettings();
    long* setting = option == INTERNET_OPTION_CONNECT_TIMEOUT   ? &settings.connectMilliseconds
                    : option == INTERNET_OPTION_RECEIVE_TIMEOUT ? &settings.stallMilliseconds
                                                                : nullptr;
    if (!setting || milliseconds == 0) return FALSE;
    if (!settings.timeoutsFixed) *setting = static_cast<long>(milliseconds);
    return TRUE;
}
