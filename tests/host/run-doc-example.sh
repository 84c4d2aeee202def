#!/bin/sh
# Runs the example script of docs/SCRIPTS.md (the code block after its
# "## Example" heading), so that the example stays one that works.
# usage: run-doc-example.sh LUMORA_HOST SCRIPTS_MD RUN_SCRIPT
set -eu
host="$1"
doc="$2"
run="$3"
example=$(mktemp)
trap 'rm -f "$example"' EXIT
awk '/^## Example/ { found = 1; next }
     found && /^```/ { if (inside) exit; inside = 1; next }
     inside { print }' "$doc" >"$example"
if [ ! -s "$example" ]; then
    echo "no example script found in $doc" >&2
    exit 1
fi
sh "$run" "$host" "$example"
