#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program on the sample board on virtual screens of a
# laptop's and a desktop's sizes, opens the step window with F5 and the
# practice window with F6 as a person would, and checks where each opens:
# beside the main window, covering nothing of its board, and whole on the
# screen.
#   step_window_beside.sh PATH_TO_NODALIA
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/virtual_display.sh"
program=$1
graph=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../data" && pwd)/ejemplo.graphml
work=$(mktemp -d)
xvfb_pid=
app_pid=

cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    [ -f "$work/app.log" ] && sed 's/^/  program: /' "$work/app.log" >&2
    exit 1
}

found=
find_window() { found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) && [ -n "$found" ]; }
# "X Y WIDTH HEIGHT" of a window on the screen.
geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 }
        /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }'
}

for run in "1280 800" "1366 768" "1920 1080"; do
    read -r screen_width screen_height <<<"$run"
    mkdir -p "$work/$screen_width"
    NODALIA_SCREEN=${screen_width}x${screen_height}x24 start_virtual_display "$work/$screen_width" \
        || fail "Xvfb did not start"
    QT_QPA_PLATFORM=xcb "$program" "$graph" >"$work/app.log" 2>&1 &
    app_pid=$!
    find_main() { find_window '^Trazaruta - ejemplo'; }
    wait_for find_main || fail "no main window on the ${screen_width}x${screen_height} screen"
    main=$found
    for side in "F5 Paso a paso" "F6 Pr.*ctica"; do
        read -r key title <<<"$side"
        find_side() { find_window "^$title\$"; }
        # The key goes where the focus is, so the main window must have it first.
        focus_main() { xdotool windowfocus "$main" 2>/dev/null && [ "$(xdotool getwindowfocus)" = "$main" ]; }
        wait_for focus_main || fail "the main window did not take the focus"
        xdotool key "$key"
        wait_for find_side || fail "$key opened no window named $title"
        read -r mx my mw mh < <(geometry "$main")
        read -r sx sy sw sh < <(geometry "$found")
        where="main ${mw}x${mh}+${mx}+${my}, $key window ${sw}x${sh}+${sx}+${sy} on ${screen_width}x${screen_height}"
        ((sx >= 0 && sy >= 0 && sx + sw <= screen_width && sy + sh <= screen_height)) \
            || fail "the window is not whole on the screen: $where"
        ((sx >= mx + mw || sx + sw <= mx || sy >= my + mh || sy + sh <= my)) \
            || fail "the window covers the main window: $where"
        echo "$where"
    done
    kill "$app_pid"
    wait "$app_pid" 2>/dev/null || true
    app_pid=
    kill "$xvfb_pid"
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=
done
