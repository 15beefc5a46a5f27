#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the software-centre screenshot: the built program on a virtual X
# display, the sample graph open and its route found, the window as it is.
# Builds nothing; needs Xvfb, xdotool and ImageMagick's import.
#   tools/screenshot.sh [BUILD_DIR [OUTPUT_PNG]]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/virtual_display.sh"
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
program=${1:-$root/build}/nodalia
output=${2:-$root/data/screenshots/main-window.png}
graph=$root/data/ejemplo.graphml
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
    echo "screenshot.sh: $*" >&2
    [ -f "$work/app.log" ] && sed 's/^/  program: /' "$work/app.log" >&2
    exit 1
}

[ -x "$program" ] || fail "$program is not built"

start_virtual_display "$work" || fail "Xvfb did not start"

QT_QPA_PLATFORM=xcb "$program" "$graph" >"$work/app.log" 2>&1 &
app_pid=$!

window=
find_window() { window=$(xdotool search --onlyvisible --name '^Trazaruta - ejemplo' 2>/dev/null | head -n 1) && [ -n "$window" ]; }
wait_for find_window || fail "no window showing ejemplo.graphml appeared"

# The route is painted after the key press arrives; the picture changing
# tells that it has.
import -window "$window" "$work/before.png"
xdotool windowfocus "$window" 2>/dev/null
xdotool key alt+b 2>/dev/null
route_painted() {
    import -window "$window" "$work/after.png"
    ! cmp -s <(convert "$work/before.png" rgb:-) <(convert "$work/after.png" rgb:-)
}
wait_for route_painted || fail "the route did not appear after Alt+B"
# The listing and the total may come in a later paint: the window is done
# when two captures running are the same.
window_still() {
    mv "$work/after.png" "$work/before.png"
    import -window "$window" "$work/after.png"
    cmp -s <(convert "$work/before.png" rgb:-) <(convert "$work/after.png" rgb:-)
}
wait_for window_still || fail "the window kept changing after Alt+B"

# No time stamps, so an unchanged window gives an unchanged file.
mkdir -p "$(dirname "$output")"
import -window "$window" -strip -define png:exclude-chunks=date,time "$output"
echo "$output: $(identify -format '%wx%h' "$output")"
