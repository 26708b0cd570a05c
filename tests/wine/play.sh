#!/usr/bin/env bash
# Plays the scenario on the Windows program under Wine and on the window code over our layer,
# and fails on any difference of what they show or of the files they leave. Run by
# scripts/wine-check.sh inside private mount and network namespaces (unshare --mount --net):
# the download server listens on https://localhost of its own loopback, and its test authority
# is trusted only by a copy of the trust store mounted here.
# Usage: play.sh LAYER_PLAYER LOTTO_EXE DRIVER_EXE [--picture]
set -euo pipefail
layer_player="$1" exe="$2" driver="$3" picture="${4:-}"
repo="$(cd "$(dirname "$0")/../.." && pwd)"

# shellcheck source=../display/xvfb.sh
source "$repo/tests/display/xvfb.sh" "$exe"
# shellcheck source=wine.sh
source "$repo/tests/wine/wine.sh"

ip link set lo up
# Its display takes a socket file of its own: in this network namespace every display number
# looks free, so Xvfb would take :0 and replace, then remove, the file of the machine's :0.
mount -t tmpfs -o mode=1777 tmpfs /tmp/.X11-unix

# A test authority and the server's certificate for localhost, trusted through a copy of the
# system's store (its bundle file and its hashed folder) mounted over the original.
pki="$work/pki"
mkdir -p "$pki"
openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj "/CN=Wine check test authority" \
  -addext "basicConstraints=critical,CA:TRUE" -addext "keyUsage=critical,keyCertSign,cRLSign" \
  -keyout "$pki/ca.key" -out "$pki/ca.pem" 2>/dev/null
openssl req -newkey rsa:2048 -nodes -subj "/CN=localhost" \
  -keyout "$pki/server.key" -out "$pki/server.csr" 2>/dev/null
printf 'subjectAltName=DNS:localhost\nextendedKeyUsage=serverAuth\n' >"$pki/server.ext"
openssl x509 -req -days 1 -in "$pki/server.csr" -CA "$pki/ca.pem" -CAkey "$pki/ca.key" \
  -CAcreateserial -extfile "$pki/server.ext" -out "$pki/server.pem" 2>/dev/null
# Two the server may show instead: one of the authority for another name, one for localhost
# that vouches for itself.
openssl req -newkey rsa:2048 -nodes -subj "/CN=wrong-host.invalid" \
  -keyout "$pki/wrong-name.key" -out "$pki/wrong-name.csr" 2>/dev/null
printf 'subjectAltName=DNS:wrong-host.invalid\nextendedKeyUsage=serverAuth\n' >"$pki/wrong-name.ext"
openssl x509 -req -days 1 -in "$pki/wrong-name.csr" -CA "$pki/ca.pem" -CAkey "$pki/ca.key" \
  -CAcreateserial -extfile "$pki/wrong-name.ext" -out "$pki/wrong-name.pem" 2>/dev/null
openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj "/CN=localhost" \
  -addext "subjectAltName=DNS:localhost" -keyout "$pki/self-signed.key" -out "$pki/self-signed.pem" 2>/dev/null
cp -a /etc/ssl/certs "$work/certs"
cp "$pki/ca.pem" "$work/certs/wine-check-test-authority.pem"
cat "$pki/ca.pem" >>"$work/certs/ca-certificates.crt"
openssl rehash "$work/certs" 2>/dev/null
mount --bind "$work/certs" /etc/ssl/certs

# The server holds the whole real histories, the working folders lack their last 50 draws, so
# that a download shows; Mini Lotto answers 404 until the download cases of the scenario.
# Both players add draws to the served files and set its faults (download_faults.h), each
# from the same start.
served="$work/served"
export SERVED_FOLDER="$served"
mkdir -p "$work/served-start"
cp "$repo/data/history/multi-multi.txt" "$work/served-start/Multi.txt"
cp "$repo/data/history/lotto.txt" "$work/served-start/Lotto.txt"
cp "$repo/data/history/mini-lotto.txt" "$work/served-start/MiniLotto.txt"
echo 404 >"$work/served-start/MiniLotto.txt.how"
serve_from_start() {
  rm -rf "$served"
  cp -a "$work/served-start" "$served"
}
serve_from_start
# Plain http on port 80 takes the redirects to http. It serves until its standard input ends: this script holds the pipe open until it exits.
mkfifo "$work/server.in"
python3 "$repo/tests/window/https_server.py" "$pki/server.pem" "$pki/server.key" "$served" 443 80 \
  <"$work/server.in" >"$work/server.port" &
pids+=($!)
exec 7>"$work/server.in"
for _ in $(seq 100); do
  [ -s "$work/server.port" ] && break
  sleep 0.1
done
[ -s "$work/server.port" ] || { echo "the download server did not start"; exit 1; }

# A working folder as the program's user has it: the three draw-history files, writable
# whatever the checkout's modes (Windows refuses to delete or replace a read-only file).
fill_folder() {
  mkdir -p "$1"
  head -n -50 "$repo/data/history/multi-multi.txt" >"$1/Multi Multi wyniki losowań.txt"
  head -n -50 "$repo/data/history/lotto.txt" >"$1/Lotto wyniki losowań.txt"
  head -n -50 "$repo/data/history/mini-lotto.txt" >"$1/Mini Lotto wyniki losowań.txt"
  chmod 644 "$1"/*
}
fill_folder "$work/layer"
fill_folder "$work/wine"

(cd "$work/layer" && "$layer_player") >"$work/layer.txt"
# Each build's requests to the server, as it sent them.
touch "$served/requests.log"
mv "$served/requests.log" "$work/layer.requests"
serve_from_start

started=$EPOCHREALTIME
make_wine_prefix
prefix_made=$EPOCHREALTIME
start_xvfb
(cd "$work/wine" && exec "${wine_env[@]}" "$wine" "$exe") >"$work/program.log" 2>&1 &
program_pid=$!
pids+=("$program_pid")
driver_args=()
[ "$picture" = --picture ] && driver_args=(--picture)
# Its steps have limits of their own, but a call into a hung program or display has none.
driver_code=0
(cd "$work/wine" && exec timeout -k 5 900 "${wine_env[@]}" "$wine" "$driver" "${driver_args[@]}") \
  >"$work/wine.txt" 2>"$work/driver.log" || driver_code=$?
if [ "$driver_code" -ne 0 ]; then
  [ "$driver_code" -eq 124 ] && echo "the driver did not finish within 15 minutes"
  echo "the driver failed:"
  tail -n 20 "$work/wine.txt" "$work/driver.log"
  exit 1
fi

if [ "$picture" = --picture ]; then
  wait_for_window
  mkdir -p "$repo/docs/screenshots"
  # Eight flat colours, not dithered, keep the file small and the text sharp.
  x_client import -window "$window" +dither -colors 8 "$repo/docs/screenshots/wine-multi-multi.png"
  echo "saved docs/screenshots/wine-multi-multi.png"
  exit 0
fi

wait "$program_pid" || { echo "the program under Wine ended with $?"; exit 1; }
finished=$EPOCHREALTIME
touch "$served/requests.log"
mv "$served/requests.log" "$work/wine.requests"
awk -v a="$started" -v b="$prefix_made" -v c="$finished" \
  'BEGIN { printf "Wine: new prefix %.1f s, program and driver %.1f s\n", b - a, c - b }'

# Both players print code page 1250; shown as UTF-8.
show() { iconv -f CP1250 -t UTF-8 "$1"; }
if ! diff -u --label layer --label wine <(show "$work/layer.txt") <(show "$work/wine.txt"); then
  echo "Wine and our layer differ (lines above)"
  exit 1
fi
# Every file left, hidden ones too (a temporary file left over would show).
folder_files() { (cd "$1" && find . -type f -print0 | sort -z | xargs -0 sha256sum); }
if ! diff -u --label layer --label wine <(folder_files "$work/layer") <(folder_files "$work/wine"); then
  echo "Wine and our layer leave different files (lines above)"
  exit 1
fi
if ! diff -u --label layer --label wine "$work/layer.requests" "$work/wine.requests"; then
  echo "Wine and our layer ask the server for different paths (lines above)"
  exit 1
fi
steps=$(grep -c '^== [0-9]' "$work/layer.txt")
echo "Wine and our layer agree on all $steps steps of the scenario, on the files they leave and on"
echo "the paths they download ($(paste -sd' ' "$work/wine.requests"))"
