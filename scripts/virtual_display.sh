# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that run the program on a virtual X display: the
# start-up, Wayland and accessibility tests, the screenshot tool and the
# start-up benchmark.

# Waits for the command to succeed, checking every tenth of a second, up to
# NODALIA_PATIENCE seconds (30 unless set): long enough for a sanitized build
# on a machine whose cores are all busy, since only a state ends the wait.
wait_for() {
    local deadline=$((SECONDS + ${NODALIA_PATIENCE:-30}))
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

# Starts Xvfb on a free display and exports DISPLAY; its log and display
# number go to the folder $1, its pid to xvfb_pid. Any further arguments are
# a command to start it through, such as setsid. Fails if it is not ready in
# time. Without -noreset the server resets whenever its last client leaves,
# and a client connecting during that reset is refused.
start_virtual_display() {
    local work=$1
    shift
    "$@" Xvfb -displayfd 3 -noreset -screen 0 "${NODALIA_SCREEN:-1024x768x24}" -nolisten tcp \
        3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    wait_for test -s "$work/display" || return 1
    DISPLAY=":$(head -n 1 "$work/display")"
    export DISPLAY
}
