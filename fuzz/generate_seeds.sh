#!/usr/bin/env bash
# Writes the seeds too big to keep in the repository into OUT/<target>/: history lines of
# 1,023, 1,024, 1,025 and 65,536 bytes and one with a number across byte 1,024, as a field
# text (draw_lines), as a history file with a count (history_load), as the field of a search
# and as a results file (results_file).
set -euo pipefail
out="$1"
mkdir -p "$out/draw_lines" "$out/history_load" "$out/search" "$out/results_file"

numbers=$(seq -s, 1 80)
while [ ${#numbers} -lt 70000 ]; do numbers="$numbers,$numbers"; done
date_part="1. 01.01.2000 "
after="2. 02.01.2000 4,9,10,16,21,22,23,26,27,34,35,41,42,48,62,66,68,73,76,78"

# A history line of exactly $1 bytes before its line break.
line_of() { printf '%s%s' "$date_part" "${numbers:0:$(($1 - ${#date_part}))}"; }
# Empty pieces up to byte 1,021, then a number of eight digits over byte 1,024.
commas=$(printf '%*s' $((1021 - ${#date_part})) '' | tr ' ' ',')
across="$date_part${commas}12345678,5"

seed() {  # name, line
    printf '%s\r\n%s\r\n' "$2" "$after" >"$out/draw_lines/$1"
    printf '%s\r\n%s' "$2" "$after" >"$out/results_file/$1"
    { printf '\x05'; printf '%s\r\n%s\n' "$2" "$after"; } >"$out/history_load/$1"
    # A text field for the pair search (0) and the 5-of-8 search (10), capped at 16 rows.
    { printf '\x00\x00'; printf '%s\r\n' "$2"; } >"$out/search/pair-$1"
    { printf '\x0a\x02'; printf '%s\r\n%s' "$2" "$after"; } >"$out/search/eight-$1"
}
for length in 1023 1024 1025 65536; do seed "line-of-$length" "$(line_of "$length")"; done
seed number-across-1024 "$across"

# Once slow: 280 lines of all 80 numbers took 2.1 s to collect for five-number keys.
{ printf '\x08\x02'; for _ in $(seq 280); do printf '%s\r\n' "$(seq -s, 1 80)"; done; } >"$out/search/full-lines-5of6"
