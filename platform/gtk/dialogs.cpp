// Modal message boxes and the open and save dialogs on GTK.
#include "gtk_display.h"

#include <commdlg.h>

#include "../core/codepage.h"

#include <sys/stat.h>
#include <vector>

namespace w32 {

namespace {

// The icon of each MB_ICON* value; MB_OK alone shows none.
const char* iconName(UINT flags) {
    // Only the bits under 0xF0 are compared, so the button type never affects the icon; any other
    // value gives null, and then no image is packed.
    switch (flags & 0xF0) {
        case MB_ICONERROR: return "dialog-error";
        case MB_ICONEXCLAMATION: return "dialog-warning";
        case MB_ICONQUESTION: return "dialog-question";
        case MB_ICONINFORMATION: return "dialog-information";
        default: return nullptr;
    }
}

struct ButtonRow {
    UINT type;
    std::vector<std::pair<const char*, int>> buttons;
    int closeAnswer;  // what the window's close box answers; Windows allows it only with a Cancel or a lone OK
};

// MB_YESNO's close answer is 0: closing the box yields 0 in runMessageBox, whose loop runs the
// dialog again, so only Yes or No ends it.
const ButtonRow kButtonRows[] = {
    {MB_OK, {{"OK", IDOK}}, IDOK},
    {MB_OKCANCEL, {{"OK", IDOK}, {"Cancel", IDCANCEL}}, IDCANCEL},
    {MB_YESNOCANCEL, {{"Yes", IDYES}, {"No", IDNO}, {"Cancel", IDCANCEL}}, IDCANCEL},
    {MB_YESNO, {{"Yes", IDYES}, {"No", IDNO}}, 0},
};

// Compares the low four bits; a type missing from the table, such as MB_RETRYCANCEL, gets the OK
// row.
const ButtonRow& buttonRow(UINT flags) {
    for (const ButtonRow& row : kButtonRows)
        if (row.type == (flags & 0x0F)) return row;
    return kButtonRows[0];
}

int runMessageBox(GtkWindow* parent, const char* icon, const ButtonRow& row, const std::string& textUtf8,
                  const std::string& captionUtf8) {
    GtkWidget* dialog = gtk_dialog_new();
    gtk_window_set_title(GTK_WINDOW(dialog), captionUtf8.c_str());
    gtk_window_set_transient_for(GTK_WINDOW(dialog), parent);
    gtk_window_set_modal(GTK_WINDOW(dialog), TRUE);
    gtk_window_set_resizable(GTK_WINDOW(dialog), FALSE);
    gtk_window_set_position(GTK_WINDOW(dialog), parent ? GTK_WIN_POS_CENTER_ON_PARENT : GTK_WIN_POS_CENTER);
    GtkWidget* line = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 12);
    gtk_container_set_border_width(GTK_CONTAINER(line), 14);
    if (icon) gtk_box_pack_start(GTK_BOX(line), gtk_image_new_from_icon_name(icon, GTK_ICON_SIZE_DIALOG), FALSE, FALSE, 0);
    GtkWidget* label = gtk_label_new(textUtf8.c_str());
    gtk_label_set_xalign(GTK_LABEL(label), 0.0f);
    gtk_box_pack_start(GTK_BOX(line), label, TRUE, TRUE, 0);
    gtk_box_pack_start(GTK_BOX(gtk_dialog_get_content_area(GTK_DIALOG(dialog))), line, TRUE, TRUE, 0);
    gtk_widget_show_all(line);
    for (const auto& [text, answer] : row.buttons) gtk_dialog_add_button(GTK_DIALOG(dialog), text, answer);
    int answer = 0;
    // Each button answers with its positive ID* value. Closing the box maps to closeAnswer, and
    // any answer that is still not positive runs the dialog again.
    while (answer <= 0) {
        answer = gtk_dialog_run(GTK_DIALOG(dialog));
        if (answer == GTK_RESPONSE_DELETE_EVENT) answer = row.closeAnswer;
    }
    gtk_widget_destroy(dialog);
    return answer;
}

// Any path that stat accepts counts as existing, directories included.
bool exists(const std::string& utf8Path) {
    struct stat st;
    return stat(utf8Path.c_str(), &st) == 0;
}

// Looks for a dot only after the last slash, so "/tmp/a.b/notes" has no extension while
// "/tmp/notes.txt" and "/tmp/.profile" have one.
bool hasExtension(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    return path.find('.', slash == std::string::npos ? 0 : slash + 1) != std::string::npos;
}

// The loop ends at the end of the string or at an empty name, which is the double NUL closing the
// list. A name with no pattern string after it gets no patterns.
void addFilters(GtkFileChooser* chooser, const std::string& list) {
    // Pairs of NUL-terminated strings: the entry's name, then its patterns separated by ';'.
    for (std::size_t at = 0; at < list.size() && list[at];) {
        std::string name = list.c_str() + at;
        at += name.size() + 1;
        std::string patterns = at < list.size() ? list.c_str() + at : "";
        at += patterns.size() + 1;
        GtkFileFilter* filter = gtk_file_filter_new();
        gtk_file_filter_set_name(filter, displayText(name).c_str());
        // Splits on ';' and skips empty pieces; p may equal the size so that the last piece is
        // reached. For "*.txt;;*.log" the loop adds "*.txt" (p 0 to 5), skips the empty piece at
        // 6, and adds "*.log" (7 to 12).
        for (std::size_t p = 0; p <= patterns.size();) {
            std::size_t end = patterns.find(';', p);
            if (end == std::string::npos) end = patterns.size();
            if (end > p) gtk_file_filter_add_pattern(filter, patterns.substr(p, end - p).c_str());
            p = end + 1;
        }
        gtk_file_chooser_add_filter(chooser, filter);
    }
}

// Windows keeps the dialog up until the name passes its checks; so do we.
bool refused(GtkWindow* dialog, const FileDialogRequest& request, const std::string& path, bool typedExtension) {
    // A missing file shows a warning and keeps the dialog open; the check sees the name after any
    // default extension was added.
    if ((request.flags & OFN_FILEMUSTEXIST) && !exists(path)) {
        runMessageBox(dialog, iconName(MB_ICONEXCLAMATION), buttonRow(MB_OK),
                      path + "\nFile not found.\nCheck the file name and try again.", request.save ? "Save As" : "Open");
        return true;
    }
    // GTK asked about the name as typed; a name that got the default extension is asked here.
    if (request.save && (request.flags & OFN_OVERWRITEPROMPT) && !typedExtension && exists(path))
        return runMessageBox(dialog, iconName(MB_ICONEXCLAMATION), buttonRow(MB_YESNO),
                             path + " already exists.\nDo you want to replace it?", "Confirm Save As") != IDYES;
    return false;
}

}  // namespace

int showMessageBox(HWND owner, const std::string& text, const std::string& caption, UINT flags) {
    // Pending colour queries and CSS are applied before the modal loop draws; the text and caption
    // become UTF-8 for GTK.
    flushStyle();
    return runMessageBox(gtkWindowOf(owner), iconName(flags), buttonRow(flags), displayText(text),
                         displayText(caption));
}

std::string showFileDialog(const FileDialogRequest& request) {
    flushStyle();
    GtkWidget* dialog = gtk_file_chooser_dialog_new(
        request.save ? "Save As" : "Open", gtkWindowOf(request.owner),
        request.save ? GTK_FILE_CHOOSER_ACTION_SAVE : GTK_FILE_CHOOSER_ACTION_OPEN, "_Cancel", GTK_RESPONSE_CANCEL,
        request.save ? "_Save" : "_Open", GTK_RESPONSE_ACCEPT, nullptr);
    GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
    gtk_window_set_modal(GTK_WINDOW(dialog), TRUE);
    // GTK asks before replacing a name that was typed with its extension; refused asks for the
    // rest.
    gtk_file_chooser_set_do_overwrite_confirmation(chooser, (request.flags & OFN_OVERWRITEPROMPT) != 0);
    addFilters(chooser, request.filter);
    std::string chosen;
    // Runs again after a refused name; Cancel or closing ends it with an empty result. A name
    // without an extension gets defExt, so "report" with defExt "txt" becomes "report.txt".
    while (chosen.empty() && gtk_dialog_run(GTK_DIALOG(dialog)) == GTK_RESPONSE_ACCEPT) {
        gchar* name = gtk_file_chooser_get_filename(chooser);
        std::string path = name ? name : "";
        g_free(name);
        bool typedExtension = hasExtension(path);
        if (!typedExtension && !request.defExt.empty()) path += "." + request.defExt;
        // A name with a character code page 1250 lacks would reach another file: the dialog fails.
        if (utf8FromCp1250(cp1250FromUtf8(path)) != path) break;
        // An empty path runs the dialog again; an accepted path goes back in code page 1250.
        if (!path.empty() && !refused(GTK_WINDOW(dialog), request, path, typedExtension))
            chosen = cp1250FromUtf8(path);
    }
    gtk_widget_destroy(dialog);
    return chosen;
}

}  // namespace w32
