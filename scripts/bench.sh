#!/usr/bin/env bash
# Start-up and end benchmarks on a private X server (Xvfb): for the menu, the
# largest page and the toolkit's floor (tools/floor, one empty Qt window),
# the median over RUNS runs of
#   start: process started -> its first window mapped
#   end:   OK pressed (Enter for the menu's Quitter and the floor) -> process ended
# and each figure's ratio to the floor; then the same page on its stored
# var.ini and on a var.ini of about 10 MB (the same values among foreign keys
# and sections), with the large file's ratio to the small one, which stays
# near 1 when reading and writing grow with the file alone.
# Prints the figures; never fails on them.
# Usage: scripts/bench.sh [RUNS]   (default 15; BUILD=dir to use another build)
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-15}
build=${BUILD:-$root/build}

if [ -z "${BUILD:-}" ]; then
    bash "$root/scripts/build.sh" >/dev/null || exit 1
fi
source "$root/tests/e2e/lib.sh"
e2e_workdir
trap e2e_cleanup EXIT
start_display
make_installation "$build"
read_design "$build"
export LC_ALL=C.UTF-8

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Polls for a mapped window titled $1 (shaped $2 x $3 twips when given) as
# fast as the tools allow; the time of the first sighting counts.
poll_window() {
    local end=$(( $(now_ms) + E2E_WINDOW_BOUND * 1000 )) found
    while :; do
        found=$(find_window "$@")
        case $? in
            0) echo "$found"; return 0 ;;
            2) echo "$found" >&2; return 1 ;;
        esac
        program_running || return 1
        [ "$(now_ms)" -lt "$end" ] || return 1
    done
}

# measure NAME PROGRAM ARGS -- TITLE W H -- ACTION...
# ACTION is "key" (Enter) or "click X Y W H CW" (twips).
measure() {
    local name=$1 program=$2
    shift 2
    local args=() title w h action=()
    while [ "$1" != -- ]; do args+=("$1"); shift; done
    shift
    title=$1 w=$2 h=$3
    shift 4
    action=("$@")
    : >"$work/start.$name"
    : >"$work/end.$name"
    local i t0 t1 t2 t3 id ns
    for ((i = 0; i < runs; i++)); do
        rm -f "$userdir"/*.LSP "$userdir/var.ini"
        [ -n "$bench_ini" ] && cp "$bench_ini" "$userdir/var.ini"
        t0=$(date +%s%N)
        start_program "$program" "${args[@]}"
        id=$(poll_window "$title" $w $h) || die "$name: no window \"$title\""
        t1=$(date +%s%N)
        # The window drawn and still, so that no drawing of the start-up
        # counts in OK's figure.
        screenshot "$id" "$work/drawn.png"
        focus_window "$id"
        if [ "${action[0]}" = key ]; then
            t2=$(date +%s%N)
            xdotool key Return
        else
            window_size "$id"
            local x=${action[1]} y=${action[2]} bw=${action[3]} bh=${action[4]} cw=${action[5]}
            xdotool mousemove --window "$id" $(( (2 * x + bw) * WIDTH / (2 * cw) )) $(( (2 * y + bh) * WIDTH / (2 * cw) ))
            t2=$(date +%s%N)
            xdotool click 1
        fi
        while program_running; do sleep 0.001; done
        t3=$(date +%s%N)
        wait "$prog_pid"
        prog_pid=""
        echo $(( (t1 - t0) / 1000 )) >>"$work/start.$name"
        echo $(( (t3 - t2) / 1000 )) >>"$work/end.$name"
    done
    start_us[$name]=$(median <"$work/start.$name")
    end_us[$name]=$(median <"$work/end.$name")
}

declare -A start_us end_us
bench_ini=""   # the var.ini each run starts with (none when empty)
measure floor "$build/tests/e2e/qtfloor" -- qtfloor "" "" -- key
window_design CChoixForm
measure menu "$build/quorva" -- "$(title_text "$d_title" FRA)" "$d_w" "$d_h" -- key
# The largest page: the rebar page, OK pressed.
page=VArm
measure_page() {
    window_design $page
    measure "$1" "$build/quorva" $page -- "$(title_text "$d_title" FRA)" "$d_w" "$d_h" -- \
        click $(control_rect $page cmdOK) "$d_w"
}
measure_page page

# About 10 MB: foreign keys in the page's own section after its stored
# values, then foreign sections, as years of other tools leave a var.ini.
large_ini() {
    awk -v s=var_arm '
        { print }
        tolower($0) == "[" s "]\r" {
            for (k = 0; k < 40000; k++) printf "x_ancienne_cle_%05d=valeur laissee par un autre outil\r\n", k
        }' "$1"
    awk 'BEGIN {
        for (s = 0; s < 5000; s++) {
            printf "[Projet_%05d]\r\n", s
            for (k = 0; k < 40; k++) printf "cle_%02d=valeur de remplissage %05d-%02d\r\n", k, s, k
        }
    }'
}
small_ini="$e2e_root/tests/data/rebar/stored.var.ini"
large_ini "$small_ini" >"$work/large.var.ini"
bench_ini=$small_ini
measure_page small
bench_ini=$work/large.var.ini
measure_page large
bench_ini=""

ms() { awk -v u="$1" 'BEGIN { printf "%.1f ms", u / 1000 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", (b > 0) ? a / b : 0 }'; }
echo "Medians of $runs runs on $DISPLAY (Xvfb), in ms; x = ratio to the Qt floor"
printf '%-22s %-26s %s\n' "" "start -> window mapped" "OK -> process ended"
for name in floor menu page; do
    label=$name
    [ $name = floor ] && label="Qt floor (qtfloor)"
    [ $name = menu ] && label="menu (no word)"
    [ $name = page ] && label="$page page (OK saves)"
    printf '%-22s %-26s %s\n' "$label" \
        "$(ms "${start_us[$name]}") (x$(ratio "${start_us[$name]}" "${start_us[floor]}"))" \
        "$(ms "${end_us[$name]}") (x$(ratio "${end_us[$name]}" "${end_us[floor]}"))"
done

size_mb() { awk -v b="$(wc -c <"$1")" 'BEGIN { printf "%.1f MB", b / 1048576 }'; }
echo
echo "$page page on its stored var.ini ($(wc -c <"$small_ini") bytes) and on one of $(size_mb "$work/large.var.ini");"
echo "x = ratio to the stored var.ini"
printf '%-22s %-26s %s\n' "" "start -> window mapped" "OK -> process ended"
for name in small large; do
    label="stored var.ini"
    [ $name = large ] && label="$(size_mb "$work/large.var.ini") var.ini"
    printf '%-22s %-26s %s\n' "$label" \
        "$(ms "${start_us[$name]}") (x$(ratio "${start_us[$name]}" "${start_us[small]}"))" \
        "$(ms "${end_us[$name]}") (x$(ratio "${end_us[$name]}" "${end_us[small]}"))"
done
