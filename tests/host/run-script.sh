#!/bin/sh
# Runs one acceptance script with lumora-host in a fresh data root, from
# inside that root, so that relative file names land there.
# usage: run-script.sh LUMORA_HOST SCRIPT [expect-failure MESSAGE]
set -eu
host="$1"
script="$2"
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
export LUMORA_ROOT="$root"
cd "$root"
if [ "${3:-}" = "expect-failure" ]; then
    if "$host" script "$script" 2>"$root/stderr"; then
        echo "the script passed, but it should have failed" >&2
        exit 1
    fi
    grep -F -- "$4" "$root/stderr" >/dev/null || {
        echo "expected the failure: $4" >&2
        cat "$root/stderr" >&2
        exit 1
    }
    exit 0
fi
"$host" script "$script"
