# Helpers for running the Windows program under Wine in a fresh private prefix. Sourced after
# tests/display/xvfb.sh, whose work folder and clean-up they use.
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver

stop_wine() {
  if [ -n "${wine_env+set}" ]; then "${wine_env[@]}" "$wineserver" -k 2>/dev/null || true; fi
  cleanup
}
trap stop_wine EXIT

# Makes the prefix and sets wine_env, the command prefix that runs in it. Wine takes code page
# 1250 from a Polish locale; the locale must exist, or Wine's file names lose their non-ASCII
# letters and the history files cannot be opened. A private copy serves.
make_wine_prefix() {
  mkdir -p "$work/locale" "$work/home"
  localedef -i pl_PL -f UTF-8 "$work/locale/pl_PL.UTF-8"
  wine_env=(env HOME="$work/home" WINEPREFIX="$work/prefix" WINEDEBUG=-all
            WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
            LOCPATH="$work/locale" LC_ALL=pl_PL.UTF-8)
  "${wine_env[@]}" "$wine" wineboot --init >"$work/wineboot.log" 2>&1
  "${wine_env[@]}" "$wineserver" -w
}
