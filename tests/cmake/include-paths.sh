#!/bin/sh
# Every include of ours names its header from the top of the tree
# ("platform/win/Window.h") and so is found through the include roots,
# which let a target see only its own headers and those of the targets it
# declares. An include that names a path from the including file's own
# folder ("plot/ProfilePlotWidget.h" in editor/, "../pump/X.h") is found
# beside the file by the compiler before any root is searched and would
# pass the layers by; a bare file name ("MethodFixtures.h") stays in the
# file's own folder and may.
#
#   include-paths.sh SOURCE_DIR
set -u
cd "$1" || exit 2
found=0
for folder in platform plugin host editor demo bench fuzz tests; do
    [ -d "$folder" ] || continue
    grep -rnoE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]*"' \
        "$folder"
done >"${TMPDIR:-/tmp}/lumora-include-paths.$$"
while IFS= read -r hit; do
    file=${hit%%:*}
    name=${hit#*\"}
    name=${name%\"}
    case "$name" in
    ../* | */../* | ./*) ;;
    */*) [ -e "${file%/*}/$name" ] || continue ;;
    *) continue ;;
    esac
    echo "$hit: names its header from the file's own folder, not from the top of the tree"
    found=$((found + 1))
done <"${TMPDIR:-/tmp}/lumora-include-paths.$$"
rm -f "${TMPDIR:-/tmp}/lumora-include-paths.$$"
[ "$found" -eq 0 ] && echo "every include names its header from the top of the tree"
[ "$found" -eq 0 ]
