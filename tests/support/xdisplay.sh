# Shell functions for programs run on a virtual X display of their own
# under a window manager (the editor's smoke test, its start-up benchmark).
# Source it; the caller stops what it started ($xvfb_pid, $wm_pid) on exit.

# until_ok SECONDS COMMAND...: runs COMMAND until it succeeds, false when
# the deadline passes first.
until_ok() {
    local deadline=$((SECONDS + $1))
    shift
    while ! "$@" >/dev/null 2>&1; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}

# start_xvfb LOG: an Xvfb server on a free display number that answers;
# sets DISPLAY (exported) and xvfb_pid. False when none could be started.
start_xvfb() {
    local log=$1 n
    xvfb_pid=""
    for _ in $(seq 20); do
        n=$((100 + RANDOM % 800))
        [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
        Xvfb ":$n" -screen 0 1400x1000x24 -nolisten tcp >"$log" 2>&1 &
        xvfb_pid=$!
        if until_ok 10 xdpyinfo -display ":$n"; then
            export DISPLAY=":$n"
            return 0
        fi
        kill "$xvfb_pid" 2>/dev/null # the number was taken meanwhile: another one
        wait "$xvfb_pid" 2>/dev/null
        xvfb_pid=""
    done
    return 1
}

wm_running() {
    xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'
}

# start_openbox LOG: openbox on $DISPLAY, running; sets wm_pid. False when
# it did not come up.
start_openbox() {
    openbox --sm-disable >"$1" 2>&1 &
    wm_pid=$!
    until_ok 10 wm_running
}
