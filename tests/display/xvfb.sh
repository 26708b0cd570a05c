# Helpers for the display checks: a private Xvfb on a free display number, and clean-up.
# Sourced; exits 77 (skipped) when the program or the X tools are missing.
program="$1"
[ -n "$program" ] || { echo "no program target built: skipped"; exit 77; }
for tool in Xvfb xdpyinfo xwininfo; do
  command -v "$tool" >/dev/null || { echo "$tool missing (run scripts/setup.sh): skipped"; exit 77; }
done

work=$(mktemp -d)
pids=()
# A failed check says why: with what Xvfb and the program wrote.
cleanup() {
  local code=$?
  if [ "$code" -ne 0 ] && [ "$code" -ne 77 ]; then
    for log in xvfb program; do
      [ -f "$work/$log.log" ] || continue
      echo "--- $log.log"
      cat "$work/$log.log"
    done
  fi
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
  exit "$code"
}
trap cleanup EXIT

# Runs an X client with a bound: a display that takes the connection and never answers fails the
# check within seconds instead of hanging it. Any other exit code is the client's own. Call it
# outside $(...), where its exit would end only the subshell. Its report goes to the check's own
# stderr (descriptor 9), whatever the call's redirections.
exec 9>&2
x_client() {
  local code=0
  timeout -k 1 5 "$@" || code=$?
  if [ "$code" -eq 124 ] || [ "$code" -eq 137 ]; then
    echo "$1 had no answer from the display $DISPLAY within 5 s" >&9
    exit 1
  fi
  return "$code"
}

# Xvfb picks a free display itself and writes its number to the descriptor. It must not reset
# when its last client leaves: the readiness probe below is such a client, and a client that
# connects during the reset is hung up on.
start_xvfb() {
  Xvfb -displayfd 3 -noreset -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  pids+=($!)
  for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
  done
  [ -s "$work/display" ] || { echo "Xvfb did not start"; exit 1; }
  export DISPLAY=":$(head -n1 "$work/display")" NO_AT_BRIDGE=1 GSETTINGS_BACKEND=memory
  # Its number written is no promise that it takes clients yet.
  for _ in $(seq 100); do
    x_client xdpyinfo >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  echo "Xvfb on $DISPLAY does not answer"
  exit 1
}

# The program's main window.
title="Program wyszukujący liczb które najdłużej nie wypadły."
# Waits until that window is on the screen; sets line to its xwininfo line and window to its X
# id, both empty if it did not show.
wait_for_window() {
  line="" window=""
  for _ in $(seq 100); do
    x_client xwininfo -root -tree >"$work/windows" || true
    line=$(grep -F "\"$title\"" "$work/windows" || true)
    [ -n "$line" ] && break
    sleep 0.1
  done
  read -r window _ <<<"$line" || true
}

# Starts the program in the working folder and waits for its window.
start_program_window() {
  (cd "$work" && exec "$program") >"$work/program.log" 2>&1 &
  pids+=($!)
  wait_for_window
  [ -n "$window" ] || { echo "the program's window did not show"; exit 1; }
  sleep 1  # let the first paint finish
}
