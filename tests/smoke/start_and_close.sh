#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program on a virtual X display, waits for its main window,
# checks the window's size, caption and class and that no library for exports
# was loaded with it, opens and leaves the About box
# and closes the program from the keyboard, as a person would; then once more
# with a graph file named on the command line.
#   start_and_close.sh PATH_TO_NODALIA PATH_TO_DESKTOP_ENTRY
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/virtual_display.sh"
program=$1
desktop_entry=$2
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

start_virtual_display "$work" || fail "Xvfb did not start"

window=
find_window() { window=$(xdotool search --onlyvisible --name '^Trazaruta' 2>/dev/null | head -n 1) && [ -n "$window" ]; }
about=
find_about() { about=$(xdotool search --onlyvisible --name '^Acerca de $' 2>/dev/null | head -n 1) && [ -n "$about" ]; }

# Both the ICCCM and the EWMH name, which window managers show as they are.
caption_is() {
    [ "$(xprop -id "$1" -notype WM_NAME _NET_WM_NAME 2>/dev/null)" = "WM_NAME = \"$2\"
_NET_WM_NAME = \"$2\"" ]
}

# Equal minimum and maximum sizes, and Motif hints that allow neither the
# maximise function nor, when they list decorations, its button.
offers_no_maximise() {
    local flags functions decorations minimum maximum
    read -r flags functions decorations < <(xprop -id "$1" -notype _MOTIF_WM_HINTS \
        | sed -n 's/^_MOTIF_WM_HINTS = \([^,]*\), \([^,]*\), \([^,]*\),.*/\1 \2 \3/p')
    # Bit 0 of either list stands for "all"; maximise is 0x10 and 0x40.
    ((flags & 1)) && ! ((functions & 0x11)) || return 1
    ! ((flags & 2)) || ! ((decorations & 0x41)) || return 1
    minimum=$(xprop -id "$1" WM_NORMAL_HINTS | sed -n 's/.*program specified minimum size: //p')
    maximum=$(xprop -id "$1" WM_NORMAL_HINTS | sed -n 's/.*program specified maximum size: //p')
    [ -n "$minimum" ] && [ "$minimum" = "$maximum" ]
}

app_gone() { ! kill -0 "$app_pid" 2>/dev/null; }

close_with_ctrl_q() {
    xdotool windowfocus "$window" 2>/dev/null
    xdotool key ctrl+q 2>/dev/null
    wait_for app_gone || fail "the program did not close on Ctrl+Q"
    local status=0
    wait "$app_pid" || status=$?
    app_pid=
    [ "$status" -eq 0 ] || fail "the program exited with status $status"
}

QT_QPA_PLATFORM=xcb "$program" >"$work/app.log" 2>&1 &
app_pid=$!
wait_for find_window || fail "no window named Trazaruta appeared"

size=$(xwininfo -id "$window" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }')
[ "$size" = "496x378" ] || fail "main window is $size, not 496x378"
caption_is "$window" "Trazaruta" || fail "the caption is not exactly Trazaruta: $(xprop -id "$window" WM_NAME _NET_WM_NAME)"
offers_no_maximise "$window" || fail "the main window offers maximising: $(xprop -id "$window" _MOTIF_WM_HINTS WM_NORMAL_HINTS)"

# Exporting brings in Qt's SVG library when first used; starting never does.
if grep -Eo 'libQt6(Svg|PrintSupport)[^ ]*' "/proc/$app_pid/maps" >"$work/loaded"; then
    fail "loaded at start-up: $(sort -u "$work/loaded" | tr '\n' ' ')"
fi

# Launchers match the running window to its desktop entry by this class.
wm_class=$(xprop -id "$window" -notype WM_CLASS | sed -n 's/^WM_CLASS = ".*", "\(.*\)"$/\1/p')
startup_class=$(sed -n 's/^StartupWMClass=//p' "$desktop_entry")
[ "$wm_class" = "$startup_class" ] || fail "WM_CLASS class is '$wm_class', the desktop entry expects '$startup_class'"

# Task switchers' icon, given once the window is up, in its six sizes.
icon_sizes() { xprop -id "$window" _NET_WM_ICON 2>/dev/null | grep -o 'Icon ([0-9]* x [0-9]*)' | sort -u | wc -l; }
has_icon() { [ "$(icon_sizes)" -eq 6 ]; }
wait_for has_icon || fail "the window's icon has $(icon_sizes) sizes, not 6"

xdotool windowfocus "$window" 2>/dev/null
xdotool key F1 2>/dev/null
wait_for find_about || fail "F1 opened no window captioned exactly 'Acerca de '"
caption_is "$about" "Acerca de " || fail "the About box's caption: $(xprop -id "$about" WM_NAME _NET_WM_NAME)"
offers_no_maximise "$about" || fail "the About box offers maximising: $(xprop -id "$about" _MOTIF_WM_HINTS WM_NORMAL_HINTS)"
xdotool windowfocus "$about" 2>/dev/null
xdotool key Return 2>/dev/null
about_gone() { ! xdotool search --onlyvisible --name '^Acerca de $' >/dev/null 2>&1; }
wait_for about_gone || fail "the About box did not close on Enter"
close_with_ctrl_q

cat >"$work/grafo.graphml" <<'GRAPH'
<?xml version="1.0" encoding="UTF-8"?>
<graphml xmlns="http://graphml.graphdrawing.org/xmlns">
  <key id="x" for="node" attr.name="x" attr.type="int"/>
  <key id="y" for="node" attr.name="y" attr.type="int"/>
  <key id="weight" for="edge" attr.name="weight" attr.type="int"/>
  <graph id="G" edgedefault="undirected">
    <node id="n1"><data key="x">40</data><data key="y">40</data></node>
    <node id="n2"><data key="x">200</data><data key="y">120</data></node>
    <edge source="n1" target="n2"><data key="weight">19</data></edge>
  </graph>
</graphml>
GRAPH
QT_QPA_PLATFORM=xcb "$program" "$work/grafo.graphml" >"$work/app.log" 2>&1 &
app_pid=$!
wait_for find_window || fail "no window named Trazaruta appeared for the graph file"
wait_for caption_is "$window" "Trazaruta - grafo.graphml" \
    || fail "the caption is not exactly 'Trazaruta - grafo.graphml': $(xprop -id "$window" WM_NAME _NET_WM_NAME)"
close_with_ctrl_q
echo "nodalia opened a 496x378 window captioned Trazaruta and its About box, then Trazaruta - grafo.graphml, and closed cleanly"
