// URLDownloadToFileA over libcurl: https only, the certificate checked against the trust store,
// redirects followed to https; the status callback asked for its bind flags, told of the
// binding, of each request, redirect and piece of the body, and handed the final status and
// headers before the body; and the process-wide time-outs that InternetSetOptionA sets for it.
#include <urlmon.h>
#include <wininet.h>

#include "codepage.h"
#include "core.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <limits>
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
const IID IID_IBinding = {0x79EAC9C0, 0xBAF9, 0x11CE, {0x8C, 0x82, 0x00, 0xAA, 0x00, 0x4B, 0xA9, 0x0B}};
const IID IID_IWinInetInfo = {0x79EAC9D6, 0xBAFA, 0x11CE, {0x8C, 0x82, 0x00, 0xAA, 0x00, 0x4B, 0xA9, 0x0B}};

namespace {

// As Windows, at most this many redirects; Wine follows a loop without end, so as lax as Wine
// the layer only gives up far later, where a program that never stops one would hang.
constexpr long kMostRedirects = 10;
constexpr long kMostRedirectsAsWine = 50;

struct Transfer {
    CURL* curl = nullptr;
    FILE* out = nullptr;
    IBindStatusCallback* callback = nullptr;
    IHttpNegotiate* negotiate = nullptr;  // the callback's, or none
    bool lax = false;
    std::wstring url;      // of the request under way
    std::string headers;   // of the response whose header lines are arriving
    bool redirected = false;  // that response is a redirect that libcurl follows
    long status = 0;       // of the final response, once its headers are whole
    unsigned long long received = 0;  // bytes of its body
    bool aborted = false;  // by a failure from the callback
};

std::wstring widened(const std::string& text) {
    std::wstring wide;
    for (unsigned char c : text) wide += static_cast<wchar_t>(c);
    return wide;
}

ULONG clamped(unsigned long long count) {
    return static_cast<ULONG>(std::min<unsigned long long>(count, std::numeric_limits<ULONG>::max()));
}

// False when the callback asks to stop.
bool report(Transfer& transfer, ULONG code, const std::wstring& text, unsigned long long max = 0) {
    IBindStatusCallback* callback = transfer.callback;
    if (!callback) return true;
    HRESULT answer = callback->lpVtbl->OnProgress(callback, clamped(transfer.received), clamped(max), code,
                                                  text.empty() ? nullptr : text.c_str());
    return answer >= 0;
}

// The binding that OnStartBinding receives: its IWinInetInfo tells the address of the request
// under way. It lives on the stack for the one synchronous call, so reference counts are not kept.
struct Binding {
    IBinding binding;  // first: its address is the record's
    IWinInetInfo info;
    Transfer* transfer;
};

Binding* fromInfo(IWinInetInfo* info) {
    return reinterpret_cast<Binding*>(reinterpret_cast<char*>(info) - offsetof(Binding, info));
}

HRESULT queryBinding(Binding* binding, REFIID iid, void** object) {
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IBinding)) {
        *object = &binding->binding;
    } else if (IsEqualIID(iid, IID_IWinInetInfo)) {
        *object = &binding->info;
    } else {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    return S_OK;
}

HRESULT STDMETHODCALLTYPE bindingQuery(IBinding* self, REFIID iid, void** object) {
    return queryBinding(reinterpret_cast<Binding*>(self), iid, object);
}
ULONG STDMETHODCALLTYPE bindingCount(IBinding*) { return 1; }
HRESULT STDMETHODCALLTYPE bindingAbort(IBinding* self) {
    reinterpret_cast<Binding*>(self)->transfer->aborted = true;
    return S_OK;
}
HRESULT STDMETHODCALLTYPE bindingNotImplemented(IBinding*) { return E_NOTIMPL; }
HRESULT STDMETHODCALLTYPE bindingSetPriority(IBinding*, LONG) { return E_NOTIMPL; }
HRESULT STDMETHODCALLTYPE bindingGetPriority(IBinding*, LONG*) { return E_NOTIMPL; }
HRESULT STDMETHODCALLTYPE bindingResult(IBinding*, IID*, DWORD*, LPWSTR*, DWORD*) { return E_NOTIMPL; }

HRESULT STDMETHODCALLTYPE infoQuery(IWinInetInfo* self, REFIID iid, void** object) {
    return queryBinding(fromInfo(self), iid, object);
}
ULONG STDMETHODCALLTYPE infoCount(IWinInetInfo*) { return 1; }
// The address as WCHARs and a NUL, its size in bytes without the NUL; S_FALSE when it does not fit.
HRESULT STDMETHODCALLTYPE infoOption(IWinInetInfo* self, DWORD option, LPVOID buffer, DWORD* size) {
    if (option != INTERNET_OPTION_URL || !size) return S_FALSE;
    const std::wstring& url = fromInfo(self)->transfer->url;
    const DWORD bytes = static_cast<DWORD>(url.size() * sizeof(WCHAR));
    const bool fits = buffer && *size >= bytes + sizeof(WCHAR);
    if (fits) std::memcpy(buffer, url.c_str(), bytes + sizeof(WCHAR));
    *size = bytes;
    return fits ? S_OK : S_FALSE;
}

IBindingVtbl kBindingFunctions = {bindingQuery,          bindingCount,          bindingCount,
                                  bindingAbort,          bindingNotImplemented, bindingNotImplemented,
                                  bindingSetPriority,    bindingGetPriority,    bindingResult};
IWinInetInfoVtbl kInfoFunctions = {infoQuery, infoCount, infoCount, infoOption};

HRESULT tellResponse(const Transfer& transfer) {
    LPWSTR extraHeaders = nullptr;
    return transfer.negotiate->lpVtbl->OnResponse(transfer.negotiate, static_cast<DWORD>(transfer.status),
                                                  widened(transfer.headers).c_str(), nullptr, &extraHeaders);
}

std::string lowered(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The value of the header in the response's block, or "".
std::string headerValue(const std::string& headers, const std::string& name) {
    for (std::size_t start = 0; start < headers.size();) {
        std::size_t end = headers.find('\n', start);
        if (end == std::string::npos) end = headers.size();
        std::string line = headers.substr(start, end - start);
        start = end + 1;
        std::size_t colon = line.find(':');
        if (colon == std::string::npos || lowered(line.substr(0, colon)) != name) continue;
        std::size_t first = line.find_first_not_of(" \t", colon + 1);
        std::size_t last = line.find_last_not_of(" \t\r");
        return first == std::string::npos ? "" : line.substr(first, last - first + 1);
    }
    return "";
}

bool isFollowed(long status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// The address that a Location names, taken relative to the request's own.
std::string resolved(CURL* curl, const std::string& location) {
    char* current = nullptr;
    curl_easy_getinfo(curl, CURLINFO_EFFECTIVE_URL, &current);
    CURLU* url = curl_url();
    std::string target = location;
    char* joined = nullptr;
    if (url && current && curl_url_set(url, CURLUPART_URL, current, 0) == CURLUE_OK &&
        curl_url_set(url, CURLUPART_URL, location.c_str(), 0) == CURLUE_OK &&
        curl_url_get(url, CURLUPART_URL, &joined, 0) == CURLUE_OK) {
        target = joined;
    }
    curl_free(joined);
    curl_url_cleanup(url);
    return target;
}

// A response's block is whole: a redirect is reported with its new address (Wine reports none),
// the final response is told to the negotiator. Returns false to end the transfer.
bool takeResponse(Transfer& transfer) {
    long status = 0;
    if (std::sscanf(transfer.headers.c_str(), "HTTP/%*s %ld", &status) != 1 || status < 200) return true;
    const std::string location = headerValue(transfer.headers, "location");
    transfer.redirected = isFollowed(status) && !location.empty();
    if (transfer.redirected) {
        if (transfer.lax) return true;
        transfer.aborted = !report(transfer, BINDSTATUS_REDIRECTING, widened(resolved(transfer.curl, location)));
        return !transfer.aborted;
    }
    transfer.status = status;
    if (transfer.negotiate && tellResponse(transfer) < 0 && !transfer.lax) {
        transfer.aborted = true;
        return false;
    }
    return true;
}

// Header lines come one at a time, and a blank one ends a response's block; interim 1xx
// responses and redirects come before the final one.
size_t takeHeaderLine(char* bytes, size_t size, size_t count, void* data) {
    Transfer& transfer = *static_cast<Transfer*>(data);
    std::string line(bytes, size * count);
    if (line.rfind("HTTP/", 0) == 0) transfer.headers.clear();
    transfer.headers += line;
    if (line != "\r\n" && line != "\n") return line.size();
    return takeResponse(transfer) ? line.size() : 0;  // 0: libcurl ends the transfer
}

// Each request, the first and every redirected one, once its connection stands.
int takeRequest(void* data, char*, char*, int, int) {
    Transfer& transfer = *static_cast<Transfer*>(data);
    char* url = nullptr;
    curl_easy_getinfo(transfer.curl, CURLINFO_EFFECTIVE_URL, &url);
    transfer.url = widened(url ? url : "");
    transfer.aborted = !report(transfer, BINDSTATUS_SENDINGREQUEST, L"");
    return transfer.aborted ? CURL_PREREQFUNC_ABORT : CURL_PREREQFUNC_OK;
}

unsigned long long announcedLength(CURL* curl) {
    curl_off_t length = -1;
    curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    return length > 0 ? static_cast<unsigned long long>(length) : 0;
}

size_t writeBody(char* bytes, size_t size, size_t count, void* data) {
    Transfer& transfer = *static_cast<Transfer*>(data);
    const size_t length = size * count;
    if (transfer.redirected) return length;  // the page of a redirect is no part of the file
    const bool first = transfer.received == 0;
    if (std::fwrite(bytes, 1, length, transfer.out) != length) return 0;
    transfer.received += length;
    ULONG code = first ? BINDSTATUS_BEGINDOWNLOADDATA : BINDSTATUS_DOWNLOADINGDATA;
    transfer.aborted = !report(transfer, code, transfer.url, announcedLength(transfer.curl));
    return transfer.aborted ? 0 : length;
}

void setProtocols(CURL* curl, bool lax) {
    // Wine follows a redirect to plain http too.
    const char* protocols = lax ? "http,https" : "https";
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, protocols);
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, protocols);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, lax ? kMostRedirectsAsWine : kMostRedirects);
}

// libcurl's result for the transfer into the file.
CURLcode fetch(const char* url, DWORD bindFlags, Transfer& transfer) {
    CURL* curl = curl_easy_init();
    if (!curl) return CURLE_FAILED_INIT;
    transfer.curl = curl;
    const DownloadSettings& settings = downloadSettings();
    curl_slist* connectTo = nullptr;
    if (!settings.connectTo.empty()) connectTo = curl_slist_append(nullptr, settings.connectTo.c_str());
    curl_slist* requestHeaders = nullptr;
    // Wine sends neither header, whatever the flags.
    if ((bindFlags & BINDF_PRAGMA_NO_CACHE) && !transfer.lax) {
        requestHeaders = curl_slist_append(requestHeaders, "Pragma: no-cache");
        requestHeaders = curl_slist_append(requestHeaders, "Cache-Control: no-cache");
    }
    curl_easy_setopt(curl, CURLOPT_URL, url);
    setProtocols(curl, transfer.lax);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!settings.trustFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, settings.trustFile.c_str());
    if (connectTo) curl_easy_setopt(curl, CURLOPT_CONNECT_TO, connectTo);
    if (requestHeaders) curl_easy_setopt(curl, CURLOPT_HTTPHEADER, requestHeaders);
    // No signals from the resolver's time-out on the window's thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, settings.connectMilliseconds);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, (settings.stallMilliseconds + 999) / 1000);
    curl_easy_setopt(curl, CURLOPT_PREREQFUNCTION, takeRequest);
    curl_easy_setopt(curl, CURLOPT_PREREQDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, takeHeaderLine);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, writeBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    CURLcode result = curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    transfer.curl = nullptr;
    curl_slist_free_all(connectTo);
    curl_slist_free_all(requestHeaders);
    return result;
}

IHttpNegotiate* negotiatorOf(LPBINDSTATUSCALLBACK callback) {
    void* negotiate = nullptr;
    if (!callback || callback->lpVtbl->QueryInterface(callback, IID_IHttpNegotiate, &negotiate) != S_OK) {
        return nullptr;
    }
    return static_cast<IHttpNegotiate*>(negotiate);
}

// The flags the callback binds with; it may also fill in the record, which the layer does not read.
DWORD bindFlagsOf(LPBINDSTATUSCALLBACK callback) {
    DWORD flags = 0;
    BINDINFO info = {};
    info.cbSize = sizeof info;
    if (callback && callback->lpVtbl->GetBindInfo(callback, &flags, &info) != S_OK) flags = 0;
    return flags;
}

// What the call returns for the transfer that ended so.
HRESULT outcome(const Transfer& transfer, CURLcode result, bool written) {
    if (transfer.aborted) return E_ABORT;
    bool whole = result == CURLE_OK && transfer.status >= 200 && transfer.status < 300;
    if (transfer.lax) whole = transfer.status != 0;
    return whole && written ? S_OK : INET_E_DOWNLOAD_FAILURE;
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
    transfer.lax = laxAsWine();
    transfer.callback = callback;
    const DWORD bindFlags = bindFlagsOf(callback);
    Binding binding = {{&kBindingFunctions}, {&kInfoFunctions}, &transfer};
    if (callback) callback->lpVtbl->OnStartBinding(callback, 0, &binding.binding);
    transfer.negotiate = negotiatorOf(callback);
    CURLcode result = transfer.aborted ? CURLE_ABORTED_BY_CALLBACK : fetch(url, bindFlags, transfer);
    if (transfer.negotiate) transfer.negotiate->lpVtbl->Release(transfer.negotiate);
    bool written = std::fflush(transfer.out) == 0 && fsync(fileno(transfer.out)) == 0;
    written = std::fclose(transfer.out) == 0 && written;
    // Wine reports the end of the body but stops nothing there.
    if (result == CURLE_OK && !transfer.aborted && !report(transfer, BINDSTATUS_ENDDOWNLOADDATA, transfer.url) &&
        !transfer.lax) {
        transfer.aborted = true;
    }
    const HRESULT answer = outcome(transfer, result, written);
    if (callback) callback->lpVtbl->OnStopBinding(callback, answer, nullptr);
    return answer;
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
