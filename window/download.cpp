// The status callback below is a COM object in its C form: a record that starts with each
// interface's table of functions, no C++ class.
#define CINTERFACE

#include "download.h"

#include <cstddef>
#include <cwctype>
#include <string>
#include <vector>

#include <urlmon.h>
#include <windows.h>
#include <wininet.h>

#include "draw_history.h"
#include "read_only.h"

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

// The status and length come from IHttpNegotiate::OnResponse, which also asks to stop the
// transfer on an error status. The record lives on the stack for one synchronous call, so its
// reference counts are not kept.
struct StatusCallback {
    IBindStatusCallback binding;  // first: its address is the record's
    IHttpNegotiate negotiate;
    DWORD status;       // 0 until a response came
    long long length;   // the bytes the file must hold, or -1 when the response gives none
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
HRESULT STDMETHODCALLTYPE OnStartBinding(IBindStatusCallback*, DWORD, IBinding*) { return S_OK; }
HRESULT STDMETHODCALLTYPE GetPriority(IBindStatusCallback*, LONG* priority) {
    *priority = THREAD_PRIORITY_NORMAL;
    return S_OK;
}
HRESULT STDMETHODCALLTYPE OnLowResource(IBindStatusCallback*, DWORD) { return S_OK; }
HRESULT STDMETHODCALLTYPE OnProgress(IBindStatusCallback*, ULONG, ULONG, ULONG, LPCWSTR) { return S_OK; }
HRESULT STDMETHODCALLTYPE OnStopBinding(IBindStatusCallback*, HRESULT, LPCWSTR) { return S_OK; }
HRESULT STDMETHODCALLTYPE GetBindInfo(IBindStatusCallback*, DWORD*, BINDINFO*) { return S_OK; }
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

// The lines of a history file as "Wczytaj" counts them; a file that is not there holds none.
// False when one that is there cannot be read whole.
bool CountLines(const char* name, std::size_t& lines) {
    std::vector<std::string> read;
    HistoryRead result = ReadHistoryLines(name, read);
    lines = read.size();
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

// The server's whole body is in the temporary file: a 2xx answer that the transfer itself calls
// a success, as many bytes as the response announced, and, since a chunked body announces no
// length, not fewer lines than the history file it would replace (a history only grows).
bool DownloadedWhole(const char* url, const char* temporary, const char* history) {
    StatusCallback callback = {{&kBindingFunctions}, {&kNegotiateFunctions}, 0, -1};
    if (URLDownloadToFileA(NULL, url, temporary, 0, &callback.binding) != S_OK) return false;
    if (callback.status < 200 || callback.status >= 300) return false;
    unsigned long long bytes = 0;
    std::size_t lines = 0, formerLines = 0;
    if (!SizeOf(temporary, bytes) || !CountLines(temporary, lines) || !CountLines(history, formerLines)) return false;
    if (callback.length >= 0 && bytes != static_cast<unsigned long long>(callback.length)) return false;
    return lines > 0 && lines >= formerLines;
}

}  // namespace

// Into a temporary file in the current folder, beside the history files, which replaces the
// history file only once it is known to be whole; any failure deletes it.
bool PobierzJedenPlik(HWND, const char* url, const char* file) {
    char temporary[MAX_PATH];
    if (!GetTempFileNameA(".", "lot", 0, temporary)) return false;
    bool replaced = DownloadedWhole(url, temporary, file) && !IsReadOnly(file) &&
                    MoveFileExA(temporary, file, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    if (!replaced) DeleteFileA(temporary);
    return replaced;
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
