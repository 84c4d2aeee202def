#!/bin/sh
# The plot command as a person runs it, with no Qt platform named: a new
# comprehensive method from the host program, drawn to SVG and PNG.
# usage: plot-command.sh LUMORA_HOST LUMORA_EDITOR
set -u
host="$1"
editor="$2"
plot() { "$editor" plot "$@"; }
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
export LUMORA_ROOT="$root/data"
export XDG_RUNTIME_DIR="$root/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM DISPLAY WAYLAND_DISPLAY
cd "$root"
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

"$host" new Step.l48 --type step >/dev/null 2>&1 || fail "lumora-host new Step.l48 --type step"
out=$(plot Step.l48 -o step.svg 2>&1) || fail "lumora-editor plot Step.l48 -o step.svg: $out"
[ "$out" = "wrote step.svg" ] || fail "lumora-editor plot says \"$out\""
grep -q '<polyline' step.svg || fail "step.svg holds no polyline"
grep -q 'Expanded run' step.svg || fail "step.svg does not show the expanded run"
plot Step.l48 -o step.png >/dev/null 2>&1 || fail "lumora-editor plot Step.l48 -o step.png"
[ "$(head -c 8 step.png | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] ||
    fail "step.png is not a PNG"
[ "$(wc -c <step.png)" -gt 20000 ] || fail "step.png is too small to hold the plots"
plot --help | grep -q 'plot FILE.l48 -o' || fail "lumora-editor plot --help"
exit 0
