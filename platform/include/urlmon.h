// The URL download of the Win32 subset, for native builds on our own platform layer, and the
// status callback's COM records in their C form: a record that starts with its table of
// functions, which the program fills in.
#pragma once

#include <windows.h>

// Named by the callback's functions, never looked into by the program.
typedef struct IUnknown IUnknown;
typedef IUnknown* LPUNKNOWN;
typedef struct IBinding IBinding;
typedef struct _tagBINDINFO BINDINFO;
typedef struct tagFORMATETC FORMATETC;
typedef struct tagSTGMEDIUM STGMEDIUM;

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

#define INET_E_DOWNLOAD_FAILURE ((HRESULT)0x800C0008)

// Fetches an https URL synchronously into the file, which it creates or empties first. A status
// callback is asked for its IHttpNegotiate, whose OnResponse gets the final HTTP status and the
// response headers ("HTTP/1.1 200 OK\r\nName: value\r\n...\r\n") before any byte of the body; a
// failure from it stops the transfer (E_ABORT). No other function of the callback is called.
// S_OK when a 2xx body arrived whole, INET_E_DOWNLOAD_FAILURE otherwise.
HRESULT WINAPI URLDownloadToFileA(LPUNKNOWN caller, LPCSTR url, LPCSTR fileName, DWORD reserved,
                                  LPBINDSTATUSCALLBACK callback);
