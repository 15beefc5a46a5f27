#!/usr/bin/env bash
# Starts the real program on a virtual X display, waits for its main window,
# checks the window's size and closes it from the keyboard, as a person would.
#   start_and_close.sh PATH_TO_NODALIA
set -euo pipefail
program=$1
work=$(mktemp -d)
xvfb_pid=
app_pid=

cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    [ -f "$work/app.log" ] && sed 's/^/  program: /' "$work/app.log" >&2
    exit 1
}

# Waits up to 10 s for the command to succeed.
wait_for() {
    local tries=100
    until "$@"; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || return 1
        sleep 0.1
    done
}

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
wait_for test -s "$work/display" || fail "Xvfb did not start"
export DISPLAY=":$(head -n 1 "$work/display")"

QT_QPA_PLATFORM=xcb "$program" >"$work/app.log" 2>&1 &
app_pid=$!

window=
find_window() { window=$(xdotool search --name '^Trazaruta' 2>/dev/null | head -n 1) && [ -n "$window" ]; }
wait_for find_window || fail "no window named Trazaruta appeared"

size=$(xwininfo -id "$window" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }')
[ "$size" = "496x378" ] || fail "main window is $size, not 496x378"

xdotool windowfocus "$window" 2>/dev/null
xdotool key ctrl+q 2>/dev/null
app_gone() { ! kill -0 "$app_pid" 2>/dev/null; }
wait_for app_gone || fail "the program did not close on Ctrl+Q"
status=0
wait "$app_pid" || status=$?
app_pid=
[ "$status" -eq 0 ] || fail "the program exited with status $status"
echo "nodalia opened a 496x378 window named Trazaruta and closed cleanly"
