// The status callback below is a COM object in its C form: a record that starts with each
// interface's table of functions, no C++ class.
#define CINTERFACE

#include "download.h"

#include <chrono>
#include <cstddef>
#include <cstring>
#include <cwctype>
#include <string>
#include <vector>

#include <urlmon.h>
#include <windows.h>
#include <wininet.h>

#include "draw_history.h"
#include "draw_lines.h"
#include "read_only.h"

const char DownloadServer[] = LOTTO_DOWNLOAD_SERVER;

DownloadBounds downloadBounds = {64ul << 20, 10ul * 60 * 1000};

namespace {

// How a line of the game's history reads as a draw: at least this many numbers after its
// second space, each of 1..range.
struct DrawShape {
    std::size_t numbers;
    Number range;
};

struct HistoryDownload {
    const char* path;  // after the host; the empty segment is the server's own layout
    const char* file;
    DrawShape draw;
};

const HistoryDownload kDownloads[] = {
    {"//Multi.txt", kMultiMultiHistoryFile, {20, 80}},
    {"//Lotto.txt", kLottoHistoryFile, {6, 49}},
    {"//MiniLotto.txt", kMiniLottoHistoryFile, {5, 42}},
};

// Real redirects take a hop or two; a loop, which Wine follows without end, stops here.
constexpr unsigned kMostRedirects = 5;

// Left to itself the internet library may wait as long as the server keeps the connection
// open; these bound a silent server and a stalled transfer, about a minute a file at most.
struct TimeOut {
    DWORD option;
    DWORD milliseconds;
};

const TimeOut kTimeOuts[] = {
    {INTERNET_OPTION_CONNECT_TIMEOUT, 30000},
    {INTERNET_OPTION_RECEIVE_TIMEOUT, 30000},
};

using Clock = std::chrono::steady_clock;

// The status and length come from IHttpNegotiate::OnResponse, which also asks to stop the
// transfer on an error status; OnProgress watches every hop and the body's size and time, and
// asks to stop at the first fault. The platform may go on regardless, so a fault is kept and
// refuses the file after the call. The record lives on the stack for one synchronous call, so
// its own reference counts are not kept.
struct StatusCallback {
    IBindStatusCallback binding;  // first: its address is the record's
    IHttpNegotiate negotiate;
    DWORD status = 0;      // 0 until a response came
    long long length = -1; // the bytes the file must hold, or -1 when the response gives none
    IBinding* transfer = nullptr;  // the platform's, held from OnStartBinding to OnStopBinding
    Clock::time_point started = Clock::now();
    unsigned requests = 0, redirects = 0;
    bool faulty = false;   // a hop off https, too many hops, or a body past a bound
};

StatusCallback* FromNegotiate(IHttpNegotiate* negotiate) {
    return reinterpret_cast<StatusCallback*>(reinterpret_cast<char*>(negotiate) -
                                             offsetof(StatusCallback, negotiate));
}

std::wstring Trimmed(const std::wstring& text) {
    std::size_t first = text.find_first_not_of(L" \t\r");
    if (first == std::wstring::npos) return L"";
    return text.substr(first, text.find_last_not_of(L" \t\r") - first + 1);
}

std::wstring Lower(std::wstring text) {
    for (wchar_t& c : text) c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
    return text;
}

// A decimal count of at most 18 digits, or -1.
long long Count(const std::wstring& digits) {
    if (digits.empty() || digits.size() > 18) return -1;
    long long count = 0;
    for (wchar_t c : digits) {
        if (c < L'0' || c > L'9') return -1;
        count = count * 10 + (c - L'0');
    }
    return count;
}

// The Content-Length of the response headers ("Name: value" lines), or -1 without one; also -1
// for an encoded body, whose length counts other bytes than the ones the file receives.
long long BodyLength(LPCWSTR headers) {
    std::wstring text = headers ? headers : L"";
    long long length = -1;
    bool encoded = false;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find(L'\n', start);
        if (end == std::wstring::npos) end = text.size();
        std::wstring line = text.substr(start, end - start);
        start = end + 1;
        std::size_t colon = line.find(L':');
        if (colon == std::wstring::npos) continue;
        std::wstring name = Lower(Trimmed(line.substr(0, colon)));
        std::wstring value = Trimmed(line.substr(colon + 1));
        if (name == L"content-length") length = Count(value);
        if (name == L"content-encoding" && Lower(value) != L"identity") encoded = true;
    }
    return encoded ? -1 : length;
}

HRESULT QueryCallback(StatusCallback* callback, REFIID iid, void** object) {
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IBindStatusCallback)) {
        *object = &callback->binding;
    } else if (IsEqualIID(iid, IID_IHttpNegotiate)) {
        *object = &callback->negotiate;
    } else {
        *object = NULL;
        return E_NOINTERFACE;
    }
    return S_OK;
}

HRESULT STDMETHODCALLTYPE BindingQuery(IBindStatusCallback* self, REFIID iid, void** object) {
    return QueryCallback(reinterpret_cast<StatusCallback*>(self), iid, object);
}
ULONG STDMETHODCALLTYPE BindingAddRef(IBindStatusCallback*) { return 1; }
ULONG STDMETHODCALLTYPE BindingRelease(IBindStatusCallback*) { return 1; }
void LetGoOfTransfer(StatusCallback& callback) {
    if (callback.transfer) callback.transfer->lpVtbl->Release(callback.transfer);
    callback.transfer = nullptr;
}

HRESULT STDMETHODCALLTYPE OnStartBinding(IBindStatusCallback* self, DWORD, IBinding* transfer) {
    StatusCallback* callback = reinterpret_cast<StatusCallback*>(self);
    LetGoOfTransfer(*callback);
    callback->transfer = transfer;
    if (transfer) transfer->lpVtbl->AddRef(transfer);
    return S_OK;
}
HRESULT STDMETHODCALLTYPE GetPriority(IBindStatusCallback*, LONG* priority) {
    *priority = THREAD_PRIORITY_NORMAL;
    return S_OK;
}
HRESULT STDMETHODCALLTYPE OnLowResource(IBindStatusCallback*, DWORD) { return S_OK; }

// Whether the address begins with "https://", in any case of letters.
template <class Char>
bool StartsWithHttps(const Char* address) {
    const char kHttps[] = "https://";
    for (std::size_t i = 0; kHttps[i]; ++i) {
        Char c = address[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<Char>(c - 'A' + 'a');
        if (c != static_cast<Char>(kHttps[i])) return false;
    }
    return true;
}

bool IsHttps(LPCWSTR address) { return address && StartsWithHttps(address); }

// An address that the platform wrote as WCHARs or as 8-bit text into a zeroed buffer: as a WCHAR
// its ASCII first letter leaves the second byte 0.
bool HoldsHttps(const WCHAR* buffer) {
    const char* narrow = reinterpret_cast<const char*>(buffer);
    return narrow[1] == '\0' ? StartsWithHttps(buffer) : StartsWithHttps(narrow);
}

// The address of the request that the platform is sending, where its binding tells it: Wine
// reports no redirect, so its hops are seen only so.
bool RequestIsHttps(IBinding* transfer) {
    void* object = NULL;
    if (!transfer || transfer->lpVtbl->QueryInterface(transfer, IID_IWinInetInfo, &object) != S_OK) return true;
    IWinInetInfo* info = static_cast<IWinInetInfo*>(object);
    WCHAR address[2048] = {};
    DWORD size = sizeof address - sizeof(WCHAR);
    const bool told = info->lpVtbl->QueryOption(info, INTERNET_OPTION_URL, address, &size) == S_OK;
    info->lpVtbl->Release(info);
    return !told || HoldsHttps(address);
}

// Whether the transfer may go on after this report.
bool MayGoOn(StatusCallback& callback, ULONG progress, ULONG progressMax, ULONG status, LPCWSTR text) {
    if (status == BINDSTATUS_REDIRECTING && (++callback.redirects > kMostRedirects || !IsHttps(text))) return false;
    if (status == BINDSTATUS_SENDINGREQUEST &&
        (++callback.requests > kMostRedirects + 1 || !RequestIsHttps(callback.transfer)))
        return false;
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - callback.started);
    return progress <= downloadBounds.bytes && progressMax <= downloadBounds.bytes &&
           static_cast<unsigned long long>(elapsed.count()) <= downloadBounds.milliseconds;
}

HRESULT STDMETHODCALLTYPE OnProgress(IBindStatusCallback* self, ULONG progress, ULONG progressMax, ULONG status,
                                     LPCWSTR text) {
    StatusCallback* callback = reinterpret_cast<StatusCallback*>(self);
    if (!MayGoOn(*callback, progress, progressMax, status, text)) callback->faulty = true;
    return callback->faulty ? E_ABORT : S_OK;
}
HRESULT STDMETHODCALLTYPE OnStopBinding(IBindStatusCallback* self, HRESULT, LPCWSTR) {
    LetGoOfTransfer(*reinterpret_cast<StatusCallback*>(self));
    return S_OK;
}
// The newest file from the server, never one from a cache, and none left in it.
HRESULT STDMETHODCALLTYPE GetBindInfo(IBindStatusCallback*, DWORD* flags, BINDINFO* info) {
    *flags = BINDF_GETNEWESTVERSION | BINDF_NOWRITECACHE | BINDF_PRAGMA_NO_CACHE;
    const ULONG size = info->cbSize;
    std::memset(info, 0, size);
    info->cbSize = size;
    return S_OK;
}
HRESULT STDMETHODCALLTYPE OnDataAvailable(IBindStatusCallback*, DWORD, DWORD, FORMATETC*, STGMEDIUM*) {
    return S_OK;
}
HRESULT STDMETHODCALLTYPE OnObjectAvailable(IBindStatusCallback*, REFIID, IUnknown*) { return S_OK; }

HRESULT STDMETHODCALLTYPE NegotiateQuery(IHttpNegotiate* self, REFIID iid, void** object) {
    return QueryCallback(FromNegotiate(self), iid, object);
}
ULONG STDMETHODCALLTYPE NegotiateAddRef(IHttpNegotiate*) { return 1; }
ULONG STDMETHODCALLTYPE NegotiateRelease(IHttpNegotiate*) { return 1; }
HRESULT STDMETHODCALLTYPE BeginningTransaction(IHttpNegotiate*, LPCWSTR, LPCWSTR, DWORD, LPWSTR* extraHeaders) {
    *extraHeaders = NULL;
    return S_OK;
}
HRESULT STDMETHODCALLTYPE OnResponse(IHttpNegotiate* self, DWORD status, LPCWSTR headers, LPCWSTR,
                                     LPWSTR* extraHeaders) {
    *extraHeaders = NULL;
    StatusCallback* callback = FromNegotiate(self);
    callback->status = status;
    callback->length = BodyLength(headers);
    return status >= 200 && status < 300 ? S_OK : E_ABORT;
}

IBindStatusCallbackVtbl kBindingFunctions = {
    BindingQuery, BindingAddRef,   BindingRelease, OnStartBinding,  GetPriority,      OnLowResource,
    OnProgress,   OnStopBinding,   GetBindInfo,    OnDataAvailable, OnObjectAvailable};
IHttpNegotiateVtbl kNegotiateFunctions = {NegotiateQuery, NegotiateAddRef, NegotiateRelease,
                                          BeginningTransaction, OnResponse};

// Exactly the game's count of distinct numbers: the Lotto history, served or kept under the Mini
// Lotto name, has as many lines of six numbers within 1-42 as the Mini Lotto history has draws.
bool ReadsAsDraw(const std::string& line, const DrawShape& draw) {
    const std::size_t start = DrawnNumbersStart(line);
    if (start == std::string::npos) return false;
    const NumberSet numbers = parseLine(line.substr(start));
    return numbers.size() == draw.numbers && *numbers.begin() >= 1 && *numbers.rbegin() <= draw.range;
}

// The draws of a history file, its lines read as "Wczytaj" reads them; a file that is not there
// holds none. False when one that is there cannot be read whole.
bool CountDraws(const char* name, const DrawShape& draw, std::size_t& draws) {
    std::vector<std::string> lines;
    HistoryRead result = ReadHistoryLines(name, lines);
    draws = 0;
    for (const std::string& line : lines) draws += ReadsAsDraw(line, draw);
    if (result == HistoryRead::unopened) return GetFileAttributesA(name) == INVALID_FILE_ATTRIBUTES;
    return result == HistoryRead::whole;
}

bool SizeOf(const char* name, unsigned long long& bytes) {
    HANDLE file = CreateFileA(name, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, NULL);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD high = 0;
    DWORD low = GetFileSize(file, &high);
    bool closed = CloseHandle(file) != 0;
    bytes = static_cast<unsigned long long>(high) << 32 | low;
    return low != INVALID_FILE_SIZE && closed;
}

StatusCallback NewStatusCallback() {
    StatusCallback callback;
    callback.binding.lpVtbl = &kBindingFunctions;
    callback.negotiate.lpVtbl = &kNegotiateFunctions;
    return callback;
}

// The server's whole body is in the temporary file: a 2xx answer that the transfer itself calls
// a success, every hop on https, within the bounds, as many bytes as the response announced,
// and, since a chunked body announces no length, not fewer draws than the history file it
// would replace (a history only grows; a web page holds none).
bool DownloadedWhole(const char* url, const char* temporary, const HistoryDownload& download) {
    StatusCallback callback = NewStatusCallback();
    HRESULT result = URLDownloadToFileA(NULL, url, temporary, 0, &callback.binding);
    LetGoOfTransfer(callback);
    if (result != S_OK || callback.faulty) return false;
    if (callback.status < 200 || callback.status >= 300) return false;
    unsigned long long bytes = 0;
    // Wine tells of a body past the bound only at its end, where it stops nothing.
    if (!SizeOf(temporary, bytes) || bytes > downloadBounds.bytes) return false;
    if (callback.length >= 0 && bytes != static_cast<unsigned long long>(callback.length)) return false;
    std::size_t draws = 0, formerDraws = 0;
    if (!CountDraws(temporary, download.draw, draws) || !CountDraws(download.file, download.draw, formerDraws))
        return false;
    return draws > 0 && draws >= formerDraws;
}

// Into a temporary file in the current folder, beside the history files, which replaces the
// history file only once it is known to be whole; any failure deletes it.
bool DownloadInto(const char* url, const HistoryDownload& download) {
    char temporary[MAX_PATH];
    if (!GetTempFileNameA(".", "lot", 0, temporary)) return false;
    bool replaced = DownloadedWhole(url, temporary, download) && !IsReadOnly(download.file) &&
                    MoveFileExA(temporary, download.file, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    if (!replaced) DeleteFileA(temporary);
    return replaced;
}

}  // namespace

bool PobierzJedenPlik(HWND, const char* url, const char* file) {
    for (const HistoryDownload& download : kDownloads) {
        if (std::strcmp(download.file, file) == 0) return DownloadInto(url, download);
    }
    return false;
}

void PobierzPliki(HWND window) {
    for (const TimeOut& timeOut : kTimeOuts) {
        DWORD milliseconds = timeOut.milliseconds;
        InternetSetOptionA(NULL, timeOut.option, &milliseconds, sizeof milliseconds);
    }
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
