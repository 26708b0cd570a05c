// The native entry: start GTK, then run the program's WinMain as Windows would.
#include <windows.h>

#include <gtk/gtk.h>

#include <cstdio>

int main(int argc, char** argv) {
    if (!gtk_init_check(&argc, &argv)) {
        std::fprintf(stderr, "%s: cannot open a display (is DISPLAY set?); the window cannot be shown.\n",
                     argc > 0 ? argv[0] : "program");
        return 1;
    }
    static char commandLine[] = "";
    // Windows loads a program at this address; the value only has to be a non-null instance.
    HINSTANCE instance = reinterpret_cast<HINSTANCE>(0x400000);
    return WinMain(instance, nullptr, commandLine, SW_SHOWDEFAULT);
}
