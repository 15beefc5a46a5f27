#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the real program where a screen reader would meet it: on a virtual X
# display, with a session bus and an accessibility bus of its own; has
# atspi_tree.py read and drive its accessibility tree over AT-SPI, then closes
# it from the keyboard and expects a clean exit.
#   atspi_tree.sh PATH_TO_NODALIA PATH_TO_DEBIAN_PYTHON
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/virtual_display.sh"
program=$1
python=$2
checker=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/atspi_tree.py
work=$(mktemp -d)
# Each helper leads a process group of its own, so that ending the group also
# ends what it started: the accessibility bus and its registry.
groups=()

cleanup() {
    local i
    for ((i = ${#groups[@]} - 1; i >= 0; i--)); do
        kill -- "-${groups[i]}" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    local log
    for log in "$work"/*.log; do
        [ -s "$log" ] && sed "s/^/  $(basename "$log" .log): /" "$log" >&2
    done
    exit 1
}

# Private places for the buses' sockets and for settings, so that nothing of
# the desktop this runs on is read or changed.
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime GSETTINGS_BACKEND=memory

start_virtual_display "$work" setsid || fail "Xvfb did not start"
groups+=("$xvfb_pid")

setsid dbus-daemon --session --nofork --print-address=3 3>"$work/address" 2>"$work/session-bus.log" &
groups+=($!)
wait_for test -s "$work/address" || fail "the session bus did not start"
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/address")
export DBUS_SESSION_BUS_ADDRESS

# Started here rather than on demand, so that it is ours to end.
setsid /usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/at-spi-bus.log" 2>&1 &
groups+=($!)
has_accessibility_bus() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
        string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'
}
wait_for has_accessibility_bus || fail "the accessibility bus launcher did not come up"

QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 setsid "$program" >"$work/program.log" 2>&1 &
app_pid=$!
groups+=("$app_pid")
app_gone() { ! kill -0 "$app_pid" 2>/dev/null; }

"$python" "$checker" || fail "the accessibility tree, above"
app_gone && fail "the program ended during the check"

# Closed from the keyboard rather than ended, so that a sanitizer's checks at
# exit cover what the screen reader's questions built.
window=$(xdotool search --onlyvisible --name '^Trazaruta' | head -n 1)
[ -n "$window" ] || fail "no window named Trazaruta to close"
xdotool windowfocus "$window" key ctrl+q
wait_for app_gone || fail "the program did not close on Ctrl+Q"
status=0
wait "$app_pid" || status=$?
unset 'groups[-1]'
[ "$status" -eq 0 ] || fail "the program exited with status $status"
