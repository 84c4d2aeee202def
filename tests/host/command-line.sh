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

# Methods as records: export, import, diff and history, in a folder of
# their own.
mkdir records
cd records
# same FILE FILE: the two files hold the same bytes.
same() {
    if ! cmp -s "$1" "$2"; then
        echo "FAIL: $1 and $2 differ" >&2
        failed=1
    fi
}

expect 0 "created a.l48" -- new a --type step
expect 0 '"format": "Lumora M48 method"' -- export a.l48
expect 0 "exported a.l48 to a.json" -- export a.l48 -o a.json
expect 1 "a.json exists already; give --force to replace it" -- export a.l48 -o a.json
expect 0 "exported" -- export a.l48 -o a.json --force
expect 1 "a.l48 is the method itself; give another name" -- export a.l48 -o ./a.l48 --force
expect 1 "a.json is the JSON file itself; give another name" -- import a.json a.json --force
expect 0 "imported a.json into b.l48" -- import a.json b.l48
expect 1 "b.l48 exists already; give --force to replace it" -- import a.json b.l48
same a.l48 b.l48
expect 0 "" -- diff a.l48 b.l48
expect 0 "" -- diff a.json b.l48

sed 's/"highPressureLimit": 5000,/"highPressureLimit": 4500,/' a.json >c.json
expect 1 "Mobile Phase / High Limit (psi): 5000 -> 4500" -- diff a.l48 c.json
expect 1 '"caption": "Mobile Phase / High Limit (psi)"' -- diff a.l48 c.json --json
expect 2 "missing.l48: there is no such file" -- diff a.l48 missing.l48
expect 2 "diff takes two FILEs" -- diff a.l48

# A refused import names the field and writes nothing.
sed 's/"highPressureLimit": 5000,/"highPressureLimit": 6000,/' a.json >bad.json
expect 1 "bad.json: initialConditions.highPressureLimit: 6000 is above 5000" -- import bad.json d.l48
expect 1 "not valid JSON" -- import a.l48 d.l48.json
printf '{"format":' >broken.json
expect 1 "broken.json: not valid JSON" -- import broken.json d.l48
cp b.l48 b.before
expect 1 "6000 is above 5000" -- import bad.json b.l48 --force
same b.l48 b.before
if [ -e d.l48 ]; then
    echo "FAIL: a refused import wrote d.l48" >&2
    failed=1
fi

# An import is a save of the method file: the file before becomes its
# backup, and a read-only file is refused in the words of a save.
expect 0 "imported" -- import c.json b.l48 --force
same b.l48.bak b.before
cp b.l48 b.imported
chmod a-w b.l48
expect 1 'cannot save b.l48: the method file "b.l48" is read-only' -- import a.json b.l48 --force
expect 1 'cannot save b.l48: the method file "b.l48" is read-only' -- new b --force
same b.l48 b.imported
chmod u+w b.l48

# The trail: every save (and an import) appends; history checks the chain.
expect 0 "trail intact" -- history b.l48
expect 0 "Mobile Phase / High Limit (psi): 5000 -> 4500" -- history b.l48
expect 0 "created a.l48" -- new a --force --type single
expect 0 "record 2" -- history a.l48
cp a.l48.audit a.trail
sed '1s/"host":"[^"]*"/"host":"elsewhere"/' a.trail >a.l48.audit
expect 1 "trail broken: record 1 was changed" -- history a.l48
sed '1d' a.trail >a.l48.audit
expect 1 "trail broken: record 1 was removed" -- history a.l48
{ sed -n 2p a.trail; sed -n 1p a.trail; } >a.l48.audit
expect 1 "trail broken: record 2 is out of order" -- history a.l48
head -c 100 a.trail >a.l48.audit
expect 1 "trail broken: record 1 is incomplete (the trail ends inside it)" -- history a.l48
cp a.trail a.l48.audit
expect 0 "trail intact" -- history a.l48
sed -n '1p' a.trail >a.l48.audit
expect 1 "the method file does not match the last record" -- history a.l48
expect 1 "c.json has no audit trail" -- history c.json

# A trail that cannot be appended to fails the save; the method stays.
cp a.trail a.l48.audit
cp a.l48 a.before
chmod a-w a.l48.audit
expect 1 "a.l48.audit is read-only; the method was not saved" -- new a --force
same a.l48 a.before
chmod u+w a.l48.audit
rm a.l48.audit
mkdir a.l48.audit
expect 1 "is not a regular file (a directory, a pipe or a device)" -- new a --force
same a.l48 a.before
rmdir a.l48.audit

# Saves from several processes at once each append one record, in turn.
expect 0 "created p.l48" -- new p
expect 0 "exported" -- export p.l48 -o p.json
for i in 1 2 3 4 5 6 7 8; do
    "$host" import p.json p.l48 --force >/dev/null 2>&1 &
done
wait
expect 0 "trail intact" -- history p.l48
expect 0 "record 9 " -- history p.l48

# A reason asked for: given with --reason, or the save is refused.
reason='Inlets\InletKernel\LumoraM48Control\Configuration\Audit Reason Required'
expect 0 "" -- config set "$reason" 1
expect 1 "no reason for the change was given: the method was not saved" -- import a.json r.l48
expect 0 "imported" -- import a.json r.l48 --reason "approved copy"
expect 0 "reason: approved copy" -- history r.l48
expect 0 "created r.l48" -- new r --force --reason "started afresh"
expect 0 "reason: started afresh" -- history r.l48
expect 2 "--reason belongs to new and import" -- diff a.l48 r.l48 --reason x
expect 0 "" -- config set "$reason" 0

# Off by the configuration.
expect 0 "" -- config set 'Inlets\InletKernel\LumoraM48Control\Configuration\Audit Trail' 0
expect 0 "created e.l48" -- new e
if [ -e e.l48.audit ]; then
    echo "FAIL: a save with the trail off wrote e.l48.audit" >&2
    failed=1
fi

for command in export import diff history; do
    expect 0 "usage: lumora-host $command" -- "$command" --help
done

# Every kind of method the host makes round-trips byte for byte.
for type in single custom step sampling; do
    expect 0 "created $type.l48" -- new "$type" --type "$type"
    expect 0 "exported" -- export "$type.l48" -o "$type.json"
    expect 0 "imported" -- import "$type.json" "$type-back.l48"
    same "$type.l48" "$type-back.l48"
done
cd ..

exit $failed
