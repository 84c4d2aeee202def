#!/usr/bin/env bash
# The editor on a real X display with a window manager, driven by real key
# presses and clicks (xdotool): a new method, three gradient rows typed in
# and added, the modified mark, Save As under a new name, quit, start again
# on the file, the rows read back, the window resized to 800x600.
#
# usage: EditorSmoke.sh LUMORA-EDITOR LUMORA-HOST
# Exits 0 when every step passed, 1 when one failed (it says which, and
# keeps its folder with the logs and a screenshot), 77 when Xvfb, openbox,
# xdotool or the x11-utils are missing. A failed step ends the run unless
# the steps after it do not depend on it (the modified mark, the size).
#
# Every step waits for what it needs (a window's title, a window shown or
# gone, a size) up to a deadline; nothing waits a fixed time.
set -uo pipefail
# until_ok, start_xvfb, start_openbox
. "$(dirname "${BASH_SOURCE[0]}")/../../support/xdisplay.sh"

editor=$(realpath "${1:?usage: EditorSmoke.sh LUMORA-EDITOR LUMORA-HOST}")
host=$(realpath "${2:?usage: EditorSmoke.sh LUMORA-EDITOR LUMORA-HOST}")
app='Lumora M48 Editor'

for tool in Xvfb openbox xdotool xwininfo xprop xdpyinfo; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIP: $tool is not installed (scripts/install-deps installs it)"
        exit 77
    fi
done

# Where the widgets are, in pixels from the top left corner of the window's
# client area (Qt widgets have no X windows of their own). Only these three
# places are clicked; the rest is done with the keyboard.
readonly file_menu_at=(20 9)     # "File" in the menu bar
readonly first_tab_at=(50 61)    # the first page's tab of the pump view
readonly add_button_at=(672 276) # ADD beside the gradient timetable

work=$(mktemp -d /tmp/lumora-smoke-XXXXXX)
xvfb_pid=""
wm_pid=""
editor_pid=""
passed=0

stop() {
    local pid=$1
    [ -n "$pid" ] || return 0
    kill "$pid" 2>/dev/null || return 0
    for _ in $(seq 50); do
        kill -0 "$pid" 2>/dev/null || return 0
        sleep 0.1
    done
    kill -9 "$pid" 2>/dev/null
}

cleanup() {
    if [ "$passed" -ne 1 ] && [ -n "$xvfb_pid" ] && command -v import >/dev/null 2>&1; then
        import -window root "$work/screen.png" 2>/dev/null
    fi
    stop "$editor_pid"
    stop "$wm_pid"
    stop "$xvfb_pid"
    if [ "$passed" -eq 1 ]; then
        rm -rf "$work"
    else
        echo "logs and a screenshot kept in $work" >&2
        for log in "$work"/editor-*.log; do
            [ -s "$log" ] && echo "== $log" && cat "$log"
        done
    fi
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# A check the steps after it do not depend on: its failure is told at once
# and fails the test at the end.
failed_checks=0
fail_later() {
    echo "FAIL: $*" >&2
    failed_checks=$((failed_checks + 1))
}

step() {
    echo "-- [${SECONDS}s] $*"
}

# A display of our own: a free number, a server that answers, a window
# manager that runs.
start_display() {
    start_xvfb "$work/xvfb.log" || fail "no X server could be started"
}

start_window_manager() {
    start_openbox "$work/openbox.log" || fail "openbox did not start"
}

# start_editor NAME [FILE]: the editor in the background, its output in
# editor-NAME.log.
start_editor() {
    local name=$1
    shift
    (cd "$work" && exec env -u QT_QPA_PLATFORM QT_QPA_PLATFORM=xcb "$editor" "$@") \
        >"$work/editor-$name.log" 2>&1 &
    editor_pid=$!
}

# find_window PATTERN [EXCEPT]: a shown window of the editor whose title
# matches the pattern (other than the window EXCEPT).
find_window() {
    xdotool search --all --onlyvisible --pid "$editor_pid" --name "$1" 2>/dev/null |
        grep -vx -- "${2:-none}" | head -1
}

wait_window() {
    local pattern=$1 w=""
    local deadline=$((SECONDS + 15))
    while [ -z "$w" ]; do
        kill -0 "$editor_pid" 2>/dev/null || fail "the editor ended while waiting for '$pattern'"
        [ "$SECONDS" -lt "$deadline" ] || fail "no window '$pattern' shown"
        w=$(find_window "$pattern")
        [ -n "$w" ] || sleep 0.05
    done
    echo "$w"
}

window_gone() {
    [ -z "$(find_window "$1")" ]
}

title_matches() {
    xdotool getwindowname "$1" | grep -Eq "$2"
}

# wait_title WINDOW PATTERN [fail_later]
wait_title() {
    until_ok 10 title_matches "$1" "$2" ||
        "${3:-fail}" "the title is '$(xdotool getwindowname "$1")', not matching '$2'"
}

popup_shown() {
    local w
    for w in $(xdotool search --all --onlyvisible --pid "$editor_pid" --name '' 2>/dev/null); do
        xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q POPUP_MENU && return 0
    done
    return 1
}

window_size() {
    xwininfo -id "$1" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }'
}

size_is() {
    [ "$(window_size "$1")" = "$2" ]
}

click_at() {
    local w=$1
    shift
    xdotool mousemove --window "$w" "$1" "$2" click 1
}

activate() {
    xdotool windowactivate --sync "$1" >/dev/null 2>&1 || xdotool windowfocus --sync "$1"
}

# Types TEXT into the field its Alt+LETTER mnemonic reaches, replacing what
# it held.
type_field() {
    xdotool key "alt+$1" ctrl+a
    xdotool type --delay 5 "$2"
}

# save_as WINDOW PATH: File > Save As, the path typed into the file dialog.
save_as() {
    local dialog
    click_at "$1" "${file_menu_at[@]}"
    until_ok 5 popup_shown || fail "the File menu did not open"
    xdotool key a # "Save &As..."
    dialog=$(wait_window '^Save Method As$') || exit 1
    activate "$dialog"
    xdotool key ctrl+a
    xdotool type --delay 5 "$2"
    xdotool key Return
    until_ok 10 window_gone '^Save Method As$' || fail "the file dialog stayed open"
}

# quit WINDOW: closes the window as the window manager's close does,
# answers a question about unsaved changes with its default (Save), and
# waits for the editor to end well.
quit_editor() {
    local box status
    activate "$1"
    xdotool key alt+F4
    local deadline=$((SECONDS + 15))
    while kill -0 "$editor_pid" 2>/dev/null; do
        [ "$SECONDS" -lt "$deadline" ] || fail "the editor did not end after its window was closed"
        box=$(find_window "^$app\$" "$1")
        if [ -n "$box" ]; then
            echo "   answering '$(xdotool getwindowname "$box")' with its default"
            activate "$box"
            xdotool key Return
        fi
        sleep 0.05
    done
    wait "$editor_pid"
    status=$?
    editor_pid=""
    [ "$status" -eq 0 ] || fail "the editor ended with status $status"
}

# check_rows FILE: fails unless the method's gradient timetable holds the three
# rows typed in.
check_rows() {
    local shown
    shown=$("$host" show "$1" | sed -n '/^Gradient Timetable/,/^[^ ]/p' | tr -s ' ')
    for row in " 1.00 50.0 50.0 0.0 0.0 1.000 6" " 2.50 20.0 80.0 0.0 0.0 1.000 1" \
        " 4.00 80.0 20.0 0.0 0.0 1.000 6"; do
        grep -qxF -- "$row" <<<"$shown" || fail "$1: no row '$row' in the gradient timetable:
$shown"
    done
}

export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export LUMORA_ROOT="$work/root"
mkdir "$LUMORA_ROOT"

step "an X display with a window manager"
start_display
start_window_manager

step "a new method: the method-type prompt answered with the keyboard"
start_editor new
main=$(wait_window "$app\$") || exit 1 # no method yet: the title is the editor's name
prompt=$(wait_window '^Method Type') || exit 1
activate "$prompt"
xdotool key Down Up Return # moves away and back to Single Dimension, takes it
until_ok 10 window_gone '^Method Type' || fail "the method-type prompt stayed open"
wait_title "$main" "^Untitled\\.l48 - $app\$"
activate "$main"

step "the Gradient page: the first tab clicked, then the arrows to the last"
click_at "$main" "${first_tab_at[@]}"
xdotool key Right Right Right Right Right Right Right Right Right Right

step "three gradient rows typed into the form and added"
first=1
for row in "1.00 50 6" "2.50 80 1" "4.00 20 6"; do
    read -r time b curve <<<"$row"
    type_field t "$time" # Time (mins)
    type_field b "$b"    # B%
    type_field u "$curve" # Curve
    click_at "$main" "${add_button_at[@]}"
    if [ "$first" -eq 1 ]; then
        step "the modified mark after the first ADD"
        wait_title "$main" "^Untitled\\.l48\\* - $app\$" fail_later
        first=0
    fi
done

step "File > Save As under a new name"
save_as "$main" "$work/Smoke.l48"
wait_title "$main" "^Smoke\\.l48 - $app\$"
[ -f "$work/Smoke.l48" ] || fail "no file $work/Smoke.l48"
check_rows "$work/Smoke.l48"

step "quit"
quit_editor "$main"

step "started again on the saved file"
start_editor open "$work/Smoke.l48"
main=$(wait_window "^Smoke\\.l48 - $app\$") || exit 1
activate "$main"
step "the rows as the editor has them: saved again under another name"
save_as "$main" "$work/Smoke-again.l48"
wait_title "$main" "^Smoke-again\\.l48 - $app\$"
check_rows "$work/Smoke-again.l48"

step "the window resized to 800x600"
xdotool windowsize "$main" 800 600
if ! until_ok 5 size_is "$main" 800x600; then
    fail_later "the window is $(window_size "$main"), not 800x600 ($(xprop -id "$main" WM_NORMAL_HINTS |
        grep -i 'minimum size' | sed 's/^[[:space:]]*//'))"
fi

step "quit"
quit_editor "$main"

[ "$failed_checks" -eq 0 ] || exit 1
passed=1
echo "PASS: the editor smoke test"
