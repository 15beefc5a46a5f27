# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that run the program on a virtual X display: the
# start-up, Wayland and accessibility tests, the screenshot tool and the
# start-up benchmark.

# Waits up to 10 s for the command to succeed.
wait_for() {
    local tries=100
    until "$@"; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || return 1
        sleep 0.1
    done
}

# Starts Xvfb on a free display and exports DISPLAY; its log and display
# number go to the folder $1, its pid to xvfb_pid. Any further arguments are
# a command to start it through, such as setsid. Fails if it is not ready
# within 10 s.
start_virtual_display() {
    local work=$1
    shift
    "$@" Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    wait_for test -s "$work/display" || return 1
    DISPLAY=":$(head -n 1 "$work/display")"
    export DISPLAY
}
