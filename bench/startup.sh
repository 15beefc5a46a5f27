#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of Nodalia against two bare Qt windows, under Xvfb: the time from
# launch until the main window is mapped, and the peak memory (max RSS) of
# each, over RUNS launches of each program in turn. One bare window is empty;
# the other shows one word, which costs it the font set-up that any window with
# text pays. Further builds of the program, named after RUNS, are measured in
# the same interleaving, to compare two ways of building it. Not a test.
#   bench/startup.sh [RUNS [PROGRAM...]]      (default 15; build/ is built first)
set -euo pipefail
NODALIA_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$NODALIA_ROOT/scripts/deps.sh"
source "$NODALIA_ROOT/scripts/virtual_display.sh"
runs=${1:-15}
others=("${@:2}")
build=$NODALIA_ROOT/build

nodalia_install_packages "${NODALIA_RUN_PACKAGES[@]}" "${NODALIA_TEST_PACKAGES[@]}"
nodalia_configure "$build" -DNODALIA_BUILD_BENCH=ON >/dev/null
cmake --build "$build" --target nodalia bare_window

work=$(mktemp -d)
xvfb_pid=
cleanup() {
    if [ -n "${MAPS_PID:-}" ]; then
        kill "$MAPS_PID" 2>/dev/null || true
        wait "$MAPS_PID" 2>/dev/null || true
    fi
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

start_virtual_display "$work" || { echo "Xvfb did not start:" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export QT_QPA_PLATFORM=xcb

# Map events of every top-level window, as they happen: waiting on them costs
# the measured program no CPU, where polling the server would.
coproc MAPS { exec stdbuf -oL xev -root -event substructure; }
sleep 0.2

# Milliseconds from launch until the program's first top-level window is
# mapped; its max RSS in KiB goes to $work/rss. The program is ended once its
# window has been painted.
measure() {
    local start now line
    start=$EPOCHREALTIME
    /usr/bin/time -f %M -o "$work/rss" "$@" >"$work/program.log" 2>&1 &
    local pid=$!
    while read -r -t 10 line <&"${MAPS[0]}"; do
        [[ $line == MapNotify* ]] && break
    done
    now=$EPOCHREALTIME
    [[ $line == MapNotify* ]] || { echo "$1 showed no window:" >&2; cat "$work/program.log" >&2; exit 1; }
    sleep 0.3
    pkill -TERM -P "$pid" || true
    wait "$pid" 2>/dev/null || true
    # Drain the events of the window's end before the next launch.
    while read -r -t 0.2 line <&"${MAPS[0]}"; do :; done
    echo "$start $now" | awk '{ printf "%.1f\n", ($2 - $1) * 1000 }'
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

programs=(nodalia bare text)
for i in "${!others[@]}"; do
    programs+=("other$i")
done
launch() {
    case $1 in
    nodalia) measure "$build/nodalia" ;;
    bare) measure "$build/bench/bare_window" ;;
    text) measure "$build/bench/bare_window" --text ;;
    other*) measure "${others[${1#other}]}" ;;
    esac
}

# One launch of each first, unmeasured, so all start from warm file caches.
for program in "${programs[@]}"; do
    launch "$program" >/dev/null
    : >"$work/$program.ms"
    : >"$work/$program.kib"
done
for _ in $(seq "$runs"); do
    for program in "${programs[@]}"; do
        launch "$program" >>"$work/$program.ms"
        cat "$work/rss" >>"$work/$program.kib"
    done
done

ms() { median <"$work/$1.ms"; }
mib() { median <"$work/$1.kib" | awk '{ printf "%.1f", $1 / 1024 }'; }
runs_of() { sort -n "$work/$1.ms" | tr '\n' ' '; }
echo "Start-up to the mapped window under Xvfb, median of $runs launches each:"
echo "  nodalia                $(ms nodalia) ms   (runs: $(runs_of nodalia))"
echo "  bare window            $(ms bare) ms   (runs: $(runs_of bare))"
echo "  bare window with text  $(ms text) ms   (runs: $(runs_of text))"
for i in "${!others[@]}"; do
    echo "  ${others[$i]}  $(ms "other$i") ms   (runs: $(runs_of "other$i"))"
done
awk -v a="$(ms nodalia)" -v b="$(ms bare)" -v t="$(ms text)" 'BEGIN {
    printf "  ratio nodalia/bare            %.2f\n  ratio nodalia/bare with text  %.2f\n", a / b, a / t }'
echo "Peak memory (max RSS), median:"
echo "  nodalia                $(mib nodalia) MiB"
echo "  bare window            $(mib bare) MiB"
echo "  bare window with text  $(mib text) MiB"
for i in "${!others[@]}"; do
    echo "  ${others[$i]}  $(mib "other$i") MiB"
done
