#ifdef _WIN32
// The status callback below is a COM object in its C form: a record that starts with each
// interface's table of functions, no C++ class.
#define CINTERFACE
#endif

#include "download.h"

#include <cstddef>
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

#ifdef _WIN32
namespace {

// urlmon may answer S_OK to an HTTP error and write the server's error page to the file (Wine
// does on a 404), so the status is taken from IHttpNegotiate::OnResponse, which also asks to
// stop the transfer on an error. The record lives on the stack for one synchronous call, so
// its reference counts are not kept.
struct StatusCallback {
    IBindStatusCallback binding;  // first: its address is the record's
    IHttpNegotiate negotiate;
    DWORD status;  // 0 until a response came
};

StatusCallback* FromNegotiate(IHttpNegotiate* negotiate) {
    return reinterpret_cast<StatusCallback*>(reinterpret_cast<char*>(negotiate) -
                                             offsetof(StatusCallback, negotiate));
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
HRESULT STDMETHODCALLTYPE OnResponse(IHttpNegotiate* self, DWORD status, LPCWSTR, LPCWSTR, LPWSTR* extraHeaders) {
    *extraHeaders = NULL;
    FromNegotiate(self)->status = status;
    return status >= 400 ? E_ABORT : S_OK;
}

IBindStatusCallbackVtbl kBindingFunctions = {
    BindingQuery, BindingAddRef,   BindingRelease, OnStartBinding,  GetPriority,      OnLowResource,
    OnProgress,   OnStopBinding,   GetBindInfo,    OnDataAvailable, OnObjectAvailable};
IHttpNegotiateVtbl kNegotiateFunctions = {NegotiateQuery, NegotiateAddRef, NegotiateRelease,
                                          BeginningTransaction, OnResponse};

}  // namespace

// Into a temporary file in the current folder, beside the history files, which replaces the
// history file only when the server answered 2xx and the whole transfer succeeded, as our
// layer's download does.
bool PobierzJedenPlik(HWND, const char* url, const char* file) {
    char temp[MAX_PATH];
    if (!GetTempFileNameA(".", "lot", 0, temp)) return false;
    StatusCallback callback = {{&kBindingFunctions}, {&kNegotiateFunctions}, 0};
    bool ok = URLDownloadToFileA(NULL, url, temp, 0, &callback.binding) == S_OK &&
              callback.status >= 200 && callback.status < 300 &&
              MoveFileExA(temp, file, MOVEFILE_REPLACE_EXISTING);
    if (!ok) DeleteFileA(temp);
    return ok;
}
#else
bool PobierzJedenPlik(HWND, const char* url, const char* file) {
    return URLDownloadToFileA(NULL, url, file, 0, NULL) == S_OK;
}
#endif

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
