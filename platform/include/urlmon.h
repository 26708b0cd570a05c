// The URL download of the Win32 subset, for native builds on our own platform layer, and the
// status callback's COM records in their C form: a record that starts with its table of
// functions, which the program fills in.
#pragma once

#include <windows.h>

// Named by the callback's functions, never looked into by the program.
typedef struct IUnknown IUnknown;
typedef IUnknown* LPUNKNOWN;
typedef struct tagFORMATETC FORMATETC;
typedef struct tagSTGMEDIUM STGMEDIUM;

// What the callback's GetBindInfo fills in: the flags of the binding, and this record, of
// which the program only keeps the size, zeroing the rest.
typedef struct _tagBINDINFO {
    ULONG cbSize;
    LPWSTR szExtraInfo;
    DWORD grfBindInfoF;
    DWORD dwBindVerb;
    LPWSTR szCustomVerb;
    DWORD cbstgmedData;
    DWORD dwOptions;
    DWORD dwOptionsFlags;
    DWORD dwCodePage;
} BINDINFO;

#define BINDF_GETNEWESTVERSION 0x00000010  // not from a cache
#define BINDF_NOWRITECACHE 0x00000020
#define BINDF_PRAGMA_NO_CACHE 0x00002000   // and no proxy's cache either

// The OnProgress reports of the download: for a redirect its text is the new address; the data
// reports carry the bytes so far and the announced length, or 0.
#define BINDSTATUS_CONNECTING 2
#define BINDSTATUS_REDIRECTING 3
#define BINDSTATUS_BEGINDOWNLOADDATA 4
#define BINDSTATUS_DOWNLOADINGDATA 5
#define BINDSTATUS_ENDDOWNLOADDATA 6
#define BINDSTATUS_SENDINGREQUEST 11

typedef struct IBinding IBinding;
typedef struct IWinInetInfo IWinInetInfo;

typedef struct IBindingVtbl {
    HRESULT(STDMETHODCALLTYPE* QueryInterface)(IBinding* self, REFIID iid, void** object);
    ULONG(STDMETHODCALLTYPE* AddRef)(IBinding* self);
    ULONG(STDMETHODCALLTYPE* Release)(IBinding* self);
    HRESULT(STDMETHODCALLTYPE* Abort)(IBinding* self);
    HRESULT(STDMETHODCALLTYPE* Suspend)(IBinding* self);
    HRESULT(STDMETHODCALLTYPE* Resume)(IBinding* self);
    HRESULT(STDMETHODCALLTYPE* SetPriority)(IBinding* self, LONG priority);
    HRESULT(STDMETHODCALLTYPE* GetPriority)(IBinding* self, LONG* priority);
    HRESULT(STDMETHODCALLTYPE* GetBindResult)(IBinding* self, IID* protocol, DWORD* result, LPWSTR* text,
                                              DWORD* reserved);
} IBindingVtbl;

struct IBinding {
    IBindingVtbl* lpVtbl;
};

// Asked of the binding for the internet library's options of the transfer under way.
typedef struct IWinInetInfoVtbl {
    HRESULT(STDMETHODCALLTYPE* QueryInterface)(IWinInetInfo* self, REFIID iid, void** object);
    ULONG(STDMETHODCALLTYPE* AddRef)(IWinInetInfo* self);
    ULONG(STDMETHODCALLTYPE* Release)(IWinInetInfo* self);
    HRESULT(STDMETHODCALLTYPE* QueryOption)(IWinInetInfo* self, DWORD option, LPVOID buffer, DWORD* size);
} IWinInetInfoVtbl;

struct IWinInetInfo {
    IWinInetInfoVtbl* lpVtbl;
};

typedef struct IBindStatusCallback IBindStatusCallback;
typedef IBindStatusCallback* LPBINDSTATUSCALLBACK;
typedef struct IHttpNegotiate IHttpNegotiate;

// In the order of the interface: the program's tables are filled by position.
typedef struct IBindStatusCallbackVtbl {
    HRESULT(STDMETHODCALLTYPE* QueryInterface)(IBindStatusCallback* self, REFIID iid, void** object);
    ULONG(STDMETHODCALLTYPE* AddRef)(IBindStatusCallback* self);
    ULONG(STDMETHODCALLTYPE* Release)(IBindStatusCallback* self);
    HRESULT(STDMETHODCALLTYPE* OnStartBinding)(IBindStatusCallback* self, DWORD reserved, IBinding* binding);
    HRESULT(STDMETHODCALLTYPE* GetPriority)(IBindStatusCallback* self, LONG* priority);
    HRESULT(STDMETHODCALLTYPE* OnLowResource)(IBindStatusCallback* self, DWORD reserved);
    HRESULT(STDMETHODCALLTYPE* OnProgress)(IBindStatusCallback* self, ULONG progress, ULONG progressMax,
                                           ULONG statusCode, LPCWSTR statusText);
    HRESULT(STDMETHODCALLTYPE* OnStopBinding)(IBindStatusCallback* self, HRESULT result, LPCWSTR error);
    HRESULT(STDMETHODCALLTYPE* GetBindInfo)(IBindStatusCallback* self, DWORD* flags, BINDINFO* info);
    HRESULT(STDMETHODCALLTYPE* OnDataAvailable)(IBindStatusCallback* self, DWORD flags, DWORD size,
                                                FORMATETC* format, STGMEDIUM* medium);
    HRESULT(STDMETHODCALLTYPE* OnObjectAvailable)(IBindStatusCallback* self, REFIID iid, IUnknown* object);
} IBindStatusCallbackVtbl;

struct IBindStatusCallback {
    IBindStatusCallbackVtbl* lpVtbl;
};

typedef struct IHttpNegotiateVtbl {
    HRESULT(STDMETHODCALLTYPE* QueryInterface)(IHttpNegotiate* self, REFIID iid, void** object);
    ULONG(STDMETHODCALLTYPE* AddRef)(IHttpNegotiate* self);
    ULONG(STDMETHODCALLTYPE* Release)(IHttpNegotiate* self);
    HRESULT(STDMETHODCALLTYPE* BeginningTransaction)(IHttpNegotiate* self, LPCWSTR url, LPCWSTR headers,
                                                     DWORD reserved, LPWSTR* extraHeaders);
    HRESULT(STDMETHODCALLTYPE* OnResponse)(IHttpNegotiate* self, DWORD status, LPCWSTR responseHeaders,
                                           LPCWSTR requestHeaders, LPWSTR* extraHeaders);
} IHttpNegotiateVtbl;

struct IHttpNegotiate {
    IHttpNegotiateVtbl* lpVtbl;
};

extern const IID IID_IUnknown;
extern const IID IID_IBindStatusCallback;
extern const IID IID_IHttpNegotiate;
extern const IID IID_IBinding;
extern const IID IID_IWinInetInfo;

#define INET_E_DOWNLOAD_FAILURE ((HRESULT)0x800C0008)

// Fetches an https URL synchronously into the file, which it creates or empties first, following
// at most 10 redirects to https. The status callback is asked first for its bind flags
// (GetBindInfo: BINDF_PRAGMA_NO_CACHE sends "Pragma: no-cache" and "Cache-Control: no-cache"),
// then told of the binding (OnStartBinding: its IWinInetInfo answers INTERNET_OPTION_URL with
// the address of the request under way, in WCHARs), of every request (OnProgress
// BINDSTATUS_SENDINGREQUEST), of every redirect with its new address (BINDSTATUS_REDIRECTING)
// and of the body as it arrives (BINDSTATUS_BEGINDOWNLOADDATA, DOWNLOADINGDATA, then
// ENDDOWNLOADDATA); its IHttpNegotiate's OnResponse gets the final HTTP status and the response
// headers ("HTTP/1.1 200 OK\r\nName: value\r\n...\r\n") before any byte of the body. A failure
// from OnProgress or OnResponse stops the transfer (E_ABORT). OnStopBinding ends the call.
// S_OK when a 2xx body arrived whole, INET_E_DOWNLOAD_FAILURE otherwise.
HRESULT WINAPI URLDownloadToFileA(LPUNKNOWN caller, LPCSTR url, LPCSTR fileName, DWORD reserved,
                                  LPBINDSTATUSCALLBACK callback);
