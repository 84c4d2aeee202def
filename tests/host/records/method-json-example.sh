#!/bin/sh
# The complete example of docs/METHOD-JSON.md: importing it and exporting
# the method again gives the same text.
# usage: method-json-example.sh LUMORA_HOST METHOD-JSON.md
set -u
host="$1"
doc="$2"
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
export LUMORA_ROOT="$root/data"
awk '/^```json$/ { inside = 1; next } /^```$/ { if (inside) exit } inside' "$doc" >"$root/example.json"
if [ ! -s "$root/example.json" ]; then
    echo "FAIL: $doc holds no json example" >&2
    exit 1
fi
"$host" import "$root/example.json" "$root/example.l48" || exit 1
"$host" export "$root/example.l48" -o "$root/exported.json" >/dev/null || exit 1
if ! cmp -s "$root/example.json" "$root/exported.json"; then
    echo "FAIL: the example exports differently:" >&2
    diff "$root/example.json" "$root/exported.json" >&2
    exit 1
fi
