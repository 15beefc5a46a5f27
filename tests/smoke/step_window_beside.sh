#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program on the sample board on virtual screens of a
# laptop's and a desktop's sizes, opens the step window with F5 and the
# practice window with F6 as a person would, and checks where each opens:
# beside the main window, covering nothing of its board, and whole on the
# screen. Then again under a window manager (Openbox) on a laptop's screen,
# with a 15-node board: the windows' frames, title bars and borders, count.
#   step_window_beside.sh PATH_TO_NODALIA
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/virtual_display.sh"
program=$1
graph=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../data" && pwd)/ejemplo.graphml
work=$(mktemp -d)
xvfb_pid=
app_pid=
wm_pid=

cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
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

command -v openbox >/dev/null || fail "no openbox to run under a window manager"
board15="$work/quince.graphml"
"$program" --exercise --level media --nodes 15 --seed 5 "$board15" >/dev/null || fail "no 15-node exercise"

found=
find_window() { found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) && [ -n "$found" ]; }
# "X Y WIDTH HEIGHT" of a window on the screen, with the frame the window
# manager drew around it, if any.
geometry() {
    local left=0 right=0 top=0 bottom=0
    read -r left right top bottom < <(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null \
        | sed -n 's/.*= *\([0-9]*\), *\([0-9]*\), *\([0-9]*\), *\([0-9]*\).*/\1 \2 \3 \4/p') || true
    xwininfo -id "$1" | awk -v l="${left:-0}" -v r="${right:-0}" -v t="${top:-0}" -v b="${bottom:-0}" '
        /Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 }
        /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x - l, y - t, w + l + r, h + t + b }'
}

for run in "1280 800 ejemplo" "1366 768 ejemplo" "1920 1080 ejemplo" "1366 768 quince openbox" "1280 800 ejemplo openbox"; do
    read -r screen_width screen_height board wm <<<"$run"
    mkdir -p "$work/$screen_width$board$wm"
    NODALIA_SCREEN=${screen_width}x${screen_height}x24 start_virtual_display "$work/$screen_width$board$wm" \
        || fail "Xvfb did not start"
    if [ -n "$wm" ]; then
        openbox >"$work/wm.log" 2>&1 &
        wm_pid=$!
        wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
        wait_for wm_running || fail "openbox did not start"
    fi
    file=$graph
    [ "$board" = quince ] && file=$board15
    QT_QPA_PLATFORM=xcb "$program" "$file" >"$work/app.log" 2>&1 &
    app_pid=$!
    find_main() { find_window "^Trazaruta - $board"; }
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
        side_window=$found
        # A window manager frames a window after it is mapped, and the window
        # is placed again by its frame: the place is waited for, not assumed.
        placed() {
            read -r mx my mw mh < <(geometry "$main")
            read -r sx sy sw sh < <(geometry "$side_window")
            where="main ${mw}x${mh}+${mx}+${my}, $key window ${sw}x${sh}+${sx}+${sy} on ${screen_width}x${screen_height}${wm:+ under $wm}"
            ((sx >= 0 && sy >= 0 && sx + sw <= screen_width && sy + sh <= screen_height)) || return 1
            ((sx >= mx + mw || sx + sw <= mx || sy >= my + mh || sy + sh <= my))
        }
        wait_for placed || fail "the window is not whole on the screen beside the main window: $where"
        echo "$where"
    done
    kill "$app_pid"
    wait "$app_pid" 2>/dev/null || true
    app_pid=
    if [ -n "$wm_pid" ]; then
        kill "$wm_pid"
        wait "$wm_pid" 2>/dev/null || true
        wm_pid=
    fi
    kill "$xvfb_pid"
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=
done
