#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program under Weston, which leaves window frames to their
# clients, nested in a virtual X display; checks from a screenshot that the
# main window's title bar has no maximise button, then closes the program
# with the title bar's close button.
#   no_maximise_under_weston.sh PATH_TO_NODALIA PATH_TO_TITLE_STRIP_PROBE
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/virtual_display.sh"
program=$1
probe=$2
work=$(mktemp -d)
xvfb_pid=
weston_pid=
app_pid=

cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
    [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    for log in weston app; do
        [ -f "$work/$log.log" ] && sed "s/^/  $log: /" "$work/$log.log" >&2
    done
    exit 1
}

start_virtual_display "$work" || fail "Xvfb did not start"

export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
# A plain background and no panel, so that the window is all there is to see.
cat >"$work/weston.ini" <<'INI'
[shell]
background-color=0xff204a87
panel-position=none
INI
weston --backend=x11-backend.so --use-pixman --width=1024 --height=768 --socket=nodalia \
    --config="$work/weston.ini" >"$work/weston.log" 2>&1 &
weston_pid=$!
wait_for test -S "$XDG_RUNTIME_DIR/nodalia" || fail "Weston did not start"
# The pointer waits in the corner opposite the one the probe takes for the background.
xdotool mousemove 1023 767

QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=nodalia "$program" >"$work/app.log" 2>&1 &
app_pid=$!

# The same answer twice running: the window is up and painted.
seen=
last=
settled() {
    local now
    now=$("$probe" -platform xcb 2>>"$work/probe.log") || return 1
    read -r _ _ width height _ <<<"$now"
    [ "$width" -ge 496 ] && [ "$height" -ge 378 ] && [ "$now" = "$last" ] && seen=$now && return 0
    last=$now
    return 1
}
wait_for settled || fail "no window of at least 496x378 settled on the screen (last seen: ${last:-nothing})"
read -r x y width height boxes <<<"$seen"
[ "$boxes" -eq 0 ] || fail "the title bar of the ${width}x${height} window at $x,$y shows $boxes maximise-like button(s)"

xdotool mousemove $((x + width - 15)) $((y + 15)) click 1
app_gone() { ! kill -0 "$app_pid" 2>/dev/null; }
wait_for app_gone || fail "the title bar's close button did not close the program"
status=0
wait "$app_pid" || status=$?
app_pid=
[ "$status" -eq 0 ] || fail "the program exited with status $status"
echo "under Weston the ${width}x${height} main window showed no maximise button and closed from its title bar"
