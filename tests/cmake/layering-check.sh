#!/bin/sh
# Configures and builds the project in layering/ with the project's own
# CMake functions and checks that the build keeps the layers:
#   - a library sees the headers of the targets it declares, and its own;
#   - it does not see the headers of a dependency of a dependency
#     (lumora_chain includes low/ through lumora_mid and must not compile);
#   - a folder inside a target's folder that has a CMakeLists.txt of its own
#     is not part of the target's include root (lumora_outer_peek);
#   - configuring fails when a target links Qt and its row does not say so,
#     and when a row's dependencies differ from the declared ones.
#
#   layering-check.sh CMAKE GENERATOR CXX CMAKE_DIR SOURCE BINARY
set -u
cmake="$1" generator="$2" cxx="$3" functions="$4" source="$5" binary="$6"

failures=0
fail() {
    echo "FAIL: $1"
    [ -n "${2:-}" ] && sed 's/^/    /' "$2"
    failures=$((failures + 1))
}

configure() { # CASE
    "$cmake" -S "$source" -B "$binary/$1" -G "$generator" -DCMAKE_CXX_COMPILER="$cxx" \
        -DLUMORA_CMAKE="$functions" -DLAYERS_CASE="$1" >"$binary/$1.log" 2>&1
}

build() { # TARGET
    "$cmake" --build "$binary/allowed" --target "$1" >"$binary/$1.log" 2>&1
}

rm -rf "$binary"
mkdir -p "$binary"

if ! configure allowed; then
    fail "the project does not configure" "$binary/allowed.log"
    exit 1
fi
if ! build lumora_top; then
    fail "lumora_top includes only what it declares and does not build" "$binary/lumora_top.log"
fi
if ! build lumora_outer; then
    fail "lumora_outer includes only its own headers and does not build" "$binary/lumora_outer.log"
fi
if build lumora_chain; then
    fail "lumora_chain includes low/Low.h, which it does not declare, and builds"
elif ! grep -q "low/Low.h" "$binary/lumora_chain.log"; then
    fail "lumora_chain fails, but not on low/Low.h" "$binary/lumora_chain.log"
fi
if build lumora_outer_peek; then
    fail "lumora_outer_peek includes outer/inner/Inner.h, another target's, and builds"
elif ! grep -q "outer/inner/Inner.h" "$binary/lumora_outer_peek.log"; then
    fail "lumora_outer_peek fails, but not on outer/inner/Inner.h" "$binary/lumora_outer_peek.log"
fi

if configure qt; then
    fail "lumora_top links Qt6::Widgets without the table's Qt mark, and configuring passes"
elif ! grep -q "lumora_top links Qt6::Widgets, but the table does not mark it as a Qt target" \
    "$binary/qt.log"; then
    fail "configuring with Qt fails, but not for the missing mark" "$binary/qt.log"
fi
if configure table; then
    fail "lumora_top declares lumora_low, its row does not, and configuring passes"
elif ! grep -q "lumora_top: the table says \[lumora_mid\], CMake declares \[lumora_low, lumora_mid\]" \
    "$binary/table.log"; then
    fail "configuring fails, but not for lumora_top's row" "$binary/table.log"
fi

[ "$failures" -eq 0 ] && echo "the layers hold"
exit "$failures"
