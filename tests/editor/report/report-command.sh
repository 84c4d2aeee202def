#!/bin/sh
# The report command as a person runs it, with no Qt platform named: a new
# comprehensive method from the host program, saved with its audit record,
# printed to PDF.
# usage: report-command.sh LUMORA_HOST LUMORA_EDITOR
set -u
host="$1"
editor="$2"
report() { "$editor" report "$@"; }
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
out=$(report Step.l48 -o step.pdf 2>&1) || fail "lumora-editor report Step.l48 -o step.pdf: $out"
[ "$out" = "wrote step.pdf" ] || fail "lumora-editor report says \"$out\""
pages=$(pdfinfo step.pdf | sed -n 's/^Pages: *//p')
[ "${pages:-0}" -ge 2 ] || fail "step.pdf has ${pages:-no} pages"
text=$(pdftotext -layout step.pdf -) || fail "pdftotext step.pdf"
for want in "Method report: Step.l48" "Comprehensive Two Dimension Step" "record 1, " \
            "trail intact" "Expanded run" "Page 1 of $pages" "Page $pages of $pages"; do
    echo "$text" | grep -qF "$want" || fail "step.pdf does not say \"$want\""
done
report --help | grep -q 'report FILE.l48 -o' || fail "lumora-editor report --help"
exit 0
