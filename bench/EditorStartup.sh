#!/usr/bin/env bash
# The editor's start-up beside its floor, on a virtual X display under a
# window manager: the time from the start of `lumora-editor FILE` to its
# first window shown with the largest method (50 steps over 20
# second-dimension tables of 15 entries, made by lumora-bench as its open
# benchmarks make it), against the same for an empty Qt
# Widgets window (lumora-bench-empty-window). Both end as soon as their
# window is on the screen; hyperfine runs them side by side, and the
# figures are the medians. Ends with the line
# "editor start-up: COST vs FLOOR, ratio R (goal <= 1.3)".
#
# usage: EditorStartup.sh BIN-DIR [RUNS]
set -uo pipefail
# until_ok, start_xvfb, start_openbox
. "$(dirname "${BASH_SOURCE[0]}")/../tests/support/xdisplay.sh"

bin=$(realpath "${1:?usage: EditorStartup.sh BIN-DIR [RUNS]}")
runs=${2:-30}

for tool in Xvfb openbox xdpyinfo xprop hyperfine; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "editor start-up: not measured ($tool is not installed)"
        exit 0
    fi
done
for program in lumora-editor lumora-host lumora-bench lumora-bench-empty-window; do
    if [ ! -x "$bin/$program" ]; then
        echo "editor start-up: not measured (no $bin/$program)"
        exit 0
    fi
done

work=$(mktemp -d /tmp/lumora-startup-XXXXXX)
xvfb_pid=""
wm_pid=""
cleanup() {
    local pid
    for pid in $wm_pid $xvfb_pid; do
        kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    done
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

not_measured() {
    echo "editor start-up: not measured ($*)"
    exit 1
}

export LUMORA_ROOT="$work/root"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$LUMORA_ROOT"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# The second-dimension pump and its valve are configured, as in a lab that
# runs comprehensive methods (a step method would warn at every open).
key='Inlets\InletKernel\LumoraM48Control\Configuration'
for setting in "MD P84 Present" "Auxiliary Valve 1 Present"; do
    "$bin/lumora-host" config set "$key\\$setting" 1 >/dev/null ||
        not_measured "lumora-host config set failed"
done

# The largest method, as the open benchmarks of lumora-bench read it.
method="$work/Largest.l48"
"$bin/lumora-bench" --largest-method "$method" >"$work/method.log" 2>&1 ||
    not_measured "lumora-bench --largest-method failed: $(cat "$work/method.log")"
"$bin/lumora-host" show "$method" >"$work/show.txt" 2>&1 || not_measured "lumora-host show failed"

# A display of our own with a window manager.
start_xvfb "$work/xvfb.log" || not_measured "no X server could be started"
start_openbox "$work/openbox.log" || not_measured "openbox did not start"

export LUMORA_EDITOR_QUIT_WHEN_SHOWN=1
export QT_QPA_PLATFORM=xcb
# Both must show their window and end well before they are timed.
"$bin/lumora-editor" "$method" >"$work/editor.log" 2>&1 ||
    not_measured "lumora-editor $method failed: $(cat "$work/editor.log")"
"$bin/lumora-bench-empty-window" >/dev/null 2>&1 || not_measured "the empty window failed"

hyperfine -N --style basic --warmup 3 --runs "$runs" --export-csv "$work/times.csv" \
    -n editor "$bin/lumora-editor $method" \
    -n empty-window "$bin/lumora-bench-empty-window" ||
    not_measured "hyperfine failed"

# command,mean,stddev,median,user,system,min,max (seconds)
median() {
    awk -F, -v name="$1" '$1 == name { print $4 }' "$work/times.csv"
}
cost=$(median editor)
floor=$(median empty-window)
if [ -z "$cost" ] || [ -z "$floor" ]; then
    not_measured "no times"
fi
awk -v cost="$cost" -v floor="$floor" 'BEGIN {
    printf "\nsummary\neditor start-up: %.3f ms vs %.3f ms, ratio %.2f (goal <= 1.3)\n",
        cost * 1e3, floor * 1e3, cost / floor
}'
