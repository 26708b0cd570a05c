// Modal dialogs: message boxes and the open and save dialogs. While one is up the windows
// behind it take no input.
#include <commdlg.h>

#include "codepage.h"
#include "core.h"
#include "driver.h"

#include <cstring>
#include <sys/stat.h>

using namespace w32;

namespace {

// Copies each NUL-terminated string of the list with its NUL, then adds the final NUL. For
// example, "Text\0*.txt\0\0" comes out unchanged, and a null filter gives "".
std::string filterList(LPCSTR filter) {
    std::string list;
    if (!filter) return list;
    for (const char* p = filter; *p; p += std::strlen(p) + 1) list.append(p, std::strlen(p) + 1);
    return list + '\0';
}

// The index just after the last '/', or 0 for a bare name. For example, "/a/b.txt" gives 3.
std::size_t nameStart(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? 0 : slash + 1;
}

// The dialog gives a typed name without an extension the default one.
std::string withDefaultExtension(const std::string& path, LPCSTR defExt) {
    // Only the name part is searched for a dot, so "/x.d/lotto" with "txt" becomes
    // "/x.d/lotto.txt".
    if (!defExt || !*defExt || path.find('.', nameStart(path)) != std::string::npos) return path;
    return path + "." + defExt;
}

bool exists(const std::string& path) {
    struct stat st;
    return stat(utf8FromCp1250(path).c_str(), &st) == 0;
}

bool folderExists(const std::string& path) {
    std::size_t start = nameStart(path);
    struct stat st;
    // A bare name counts as being in an existing folder. Otherwise the folder part, trailing '/'
    // included, must be a directory.
    return start == 0 || (stat(utf8FromCp1250(path.substr(0, start)).c_str(), &st) == 0 && S_ISDIR(st.st_mode));
}

BOOL fileDialog(LPOPENFILENAMEA ofn, bool save) {
    // A malformed structure is refused before any dialog is shown.
    if (!ofn || ofn->lStructSize != sizeof(OPENFILENAMEA) || !ofn->lpstrFile || ofn->nMaxFile == 0) return FALSE;
    FileDialogRequest request{ofn->hwndOwner, save, filterList(ofn->lpstrFilter),
                              ofn->lpstrDefExt ? ofn->lpstrDefExt : "", ofn->Flags};
    std::string path;
    {
        // The scope closes once the driver answers, so the checks below run with input enabled
        // again.
        ModalScope modal;
        path = displayDriver().fileDialog(request);
    }
    if (path.empty()) return FALSE;
    path = withDefaultExtension(path, ofn->lpstrDefExt);
    // The dialog itself refuses these names; an answer that breaks them counts as cancelled.
    if ((ofn->Flags & OFN_FILEMUSTEXIST) && !exists(path)) return FALSE;
    if ((ofn->Flags & OFN_PATHMUSTEXIST) && !folderExists(path)) return FALSE;
    // The path needs room for its terminating NUL as well. If it does not fit, the call returns
    // FALSE.
    if (path.size() + 1 > ofn->nMaxFile) return FALSE;
    std::memcpy(ofn->lpstrFile, path.c_str(), path.size() + 1);
    std::size_t start = nameStart(path);
    std::size_t dot = path.find_last_of('.');
    ofn->nFileOffset = static_cast<WORD>(start);
    // Points just after the last dot of the name, or at the terminating NUL when there is none.
    // For example, "/tmp/a.txt" gives offset 5 and extension 7.
    ofn->nFileExtension = static_cast<WORD>(dot == std::string::npos || dot < start ? path.size() : dot + 1);
    return TRUE;
}

}  // namespace

int WINAPI MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
    ModalScope modal;
    // A null text shows as empty and a null caption as "Error".
    return displayDriver().messageBox(owner, text ? text : "", caption ? caption : "Error", type);
}

BOOL WINAPI GetOpenFileNameA(LPOPENFILENAMEA ofn) { return fileDialog(ofn, false); }

BOOL WINAPI GetSaveFileNameA(LPOPENFILENAMEA ofn) { return fileDialog(ofn, true); }
