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
# A plain background of a known colour and no panel, so that the window is
# all there is to see; no fading in or out, so that what is seen is final.
background=204a87
cat >"$work/weston.ini" <<INI
[shell]
background-color=0xff$background
panel-position=none
animation=none
close-animation=none
startup-animation=none
focus-animation=none
INI
weston --backend=x11-backend.so --use-pixman --width=1024 --height=768 --socket=nodalia \
    --config="$work/weston.ini" >"$work/weston.log" 2>&1 &
weston_pid=$!
wait_for test -S "$XDG_RUNTIME_DIR/nodalia" || fail "Weston did not start"
# Weston draws its pointer at the top-left until it sees a motion, and a
# motion before its output window is up is lost. In the far corner only the
# pointer's tip shows, a pixel too small to count as a window.
output_shown() { xwininfo -name 'Weston Compositor - screen0' 2>/dev/null | grep -q 'Map State: IsViewable'; }
wait_for output_shown || fail "Weston's output window did not appear"
xdotool mousemove 1023 767

QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=nodalia "$program" >"$work/app.log" 2>&1 &
app_pid=$!

# The same window, pixel for pixel, in two screenshots running: it is up and
# painted.
seen=
last=
settled() {
    local now
    now=$("$probe" "$background" -platform xcb 2>>"$work/probe.log") || return 1
    read -r _ _ width height _ _ <<<"$now"
    [ "$width" -ge 496 ] && [ "$height" -ge 378 ] && [ "$now" = "$last" ] && seen=$now && return 0
    last=$now
    return 1
}
wait_for settled || fail "no window of at least 496x378 settled on the screen (last seen: ${last:-nothing})"
read -r x y width height boxes _ tip <<<"$seen"
[ "$tip" -eq 0 ] || fail "a tooltip showed before the pointer was moved onto the window"
[ "$boxes" -eq 0 ] || fail "the title bar of the ${width}x${height} window at $x,$y shows $boxes maximise-like button(s)"
# A window covering the whole screen is no window but a misread background.
[ "$width" -lt 1024 ] || fail "the whole screen was taken for the window: $seen"

hovering() {
    local now
    now=$("$probe" "$background" -platform xcb 2>>"$work/probe.log") || return 1
    [ "${now##* }" = 1 ]
}
app_gone() { ! kill -0 "$app_pid" 2>/dev/null; }
# Weston's X11 back end moves its own pointer by the difference between
# X's pointer motions, so a motion taken before its seat was ready leaves
# the two pointers apart, and the close button is never reached. Weston's
# pointer stops at the output's edges: after the far corner and then the
# origin, the two pointers are together again. A press is lost when Weston
# has not yet told the program that the pointer entered its window; the
# close button's "Cerrar" tip shows that it has. On a machine whose cores
# are all busy a click is now and then lost even so, as a user's is; like a
# user, point at the button again and click while the program is there.
patience=$(((${NODALIA_PATIENCE:-30} + 4) / 5))
for ((click = 1; click <= 5; click++)); do
    xdotool mousemove 1023 767
    xdotool mousemove 0 0
    xdotool mousemove $((x + width - 15)) $((y + 15))
    NODALIA_PATIENCE=$patience wait_for hovering || continue
    xdotool click 1
    NODALIA_PATIENCE=$patience wait_for app_gone && break
done
app_gone || fail "the title bar's close button did not close the program"
status=0
wait "$app_pid" || status=$?
app_pid=
[ "$status" -eq 0 ] || fail "the program exited with status $status"
echo "under Weston the ${width}x${height} main window showed no maximise button and closed from its title bar"
