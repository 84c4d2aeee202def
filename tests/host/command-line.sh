#!/bin/sh
# The command line as a new user meets it: each case runs lumora-host in a
# fresh data root and checks its exit code and what it says.
# usage: command-line.sh LUMORA_HOST
set -u
host="$1"
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
export LUMORA_ROOT="$root/data"
cd "$root"
failed=0

# expect CODE TEXT -- COMMAND...: the exit code must be CODE and the output
# (both streams) must hold TEXT.
expect() {
    code="$1"
    text="$2"
    shift 3
    out=$("$host" "$@" 2>&1)
    got=$?
    if [ "$got" != "$code" ]; then
        echo "FAIL: lumora-host $*: exit code $got, expected $code" >&2
        echo "$out" >&2
        failed=1
    elif [ -n "$text" ] && ! printf '%s' "$out" | grep -F -- "$text" >/dev/null; then
        echo "FAIL: lumora-host $*: the output does not hold \"$text\"" >&2
        echo "$out" >&2
        failed=1
    fi
}

expect 0 "lumora-host " -- --version
expect 0 "created a.l48" -- new a
expect 1 "a.l48 exists already; give --force to replace it" -- new a
expect 0 "created a.l48" -- new a --force --type=STEP
expect 0 "created b.l48" -- new b.l48 --type Sampling
expect 2 'unknown method type "cheese" (single, custom, step or sampling)' -- new c --type cheese

# show reads and writes nothing else: a fresh data root stays empty.
rm -rf "$LUMORA_ROOT"
expect 0 "Lumora M48 Method" -- show a.l48
if [ -e "$LUMORA_ROOT" ]; then
    echo "FAIL: show created $(ls "$LUMORA_ROOT")" >&2
    failed=1
fi
expect 1 "" -- config get 'Inlets\X\Missing'
if [ -e "$LUMORA_ROOT" ]; then
    echo "FAIL: config get created $(ls "$LUMORA_ROOT")" >&2
    failed=1
fi
cp a.l48 trailing.l48
printf 'xx' >>trailing.l48
expect 1 "the file holds 2 bytes after its data" -- show trailing.l48
expect 1 "it is a directory" -- show .
expect 1 "it is not a regular file" -- show /dev/null
expect 1 "it is a directory" -- script .
expect 1 "it is not a regular file" -- script /dev/null
expect 1 "there is no such file" -- script missing.txt
if [ -w /dev/full ]; then
    if "$host" show a.l48 >/dev/full 2>/dev/null; then
        echo "FAIL: a failed write to the output exited with 0" >&2
        failed=1
    fi
fi

# A first run whose plates cannot be set up says so and fails.
rm -rf "$LUMORA_ROOT"
mkdir -p "$LUMORA_ROOT"
touch "$LUMORA_ROOT/Plates"
expect 1 "Failed to write standard plate files" -- new d
rm -rf "$LUMORA_ROOT"

expect 1 "is a whole number outside 32 bits" -- config set 'Inlets\X\Big' 99999999999
expect 0 "" -- config set 'Inlets\X\Big' 99999999999 --text
expect 0 "text 99999999999" -- config get 'Inlets\X\Big' --type
expect 0 "" -- config set 'Inlets\X\Small' 5
expect 0 "integer 5" -- config get 'Inlets\X\Small' --type
expect 2 "configuration paths are written with backslashes" -- config set Inlets/X/Small 5

# A pipe in place of the registry or its lock is refused at once (no
# writer ever comes) and left as it was.
# pipe_refused PIPE WORDS...: config WORDS with a pipe at PIPE fails saying so.
pipe_refused() {
    pipe="$1"
    shift
    rm -f "$pipe"
    mkfifo "$pipe"
    out=$(timeout 20 "$host" config "$@" 2>&1)
    got=$?
    if [ "$got" != 1 ] || ! printf '%s' "$out" | grep -F "not a regular file" >/dev/null; then
        echo "FAIL: config $* with a pipe at $pipe: exit code $got" >&2
        echo "$out" >&2
        failed=1
    fi
    if [ ! -p "$pipe" ]; then
        echo "FAIL: config $* replaced the pipe at $pipe" >&2
        failed=1
    fi
    rm -f "$pipe"
}
registry="$LUMORA_ROOT/registry/machine.reg"
mv "$registry" "$registry.saved"
pipe_refused "$registry" get 'Inlets\X\Small'
pipe_refused "$registry" set 'Inlets\X\Small' 6
mv "$registry.saved" "$registry"
pipe_refused "$LUMORA_ROOT/registry/.machine.reg.lock" set 'Inlets\X\Small' 6
expect 0 "integer 5" -- config get 'Inlets\X\Small' --type

exit $failed
