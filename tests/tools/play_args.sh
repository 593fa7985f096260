#!/bin/sh
# ./play.sh's arguments, checked on a copy of the script in an empty folder: --help prints the
# usage and ends with 0; a folder that is not a copy of the CD, a missing folder and an unknown
# option end with 2 and one message, before anything is built or written.
play=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$play" "$work/play.sh"
mkdir "$work/notacd"
fail() { echo "$*"; exit 1; }

out=$("$work/play.sh" --help 2>&1) || fail "--help: exit code $?"
echo "$out" | grep -q "^usage: ./play.sh" || fail "--help printed: $out"

check() {   # expected code, expected message, arguments...
  want_code=$1 want=$2
  shift 2
  out=$("$work/play.sh" "$@" 2>&1)
  code=$?
  [ "$code" -eq "$want_code" ] || fail "$*: exit code $code, expected $want_code ($out)"
  [ "$out" = "$want" ] || fail "$*: printed \"$out\", expected \"$want\""
}
check 2 "$work/notacd does not look like a copy of the Vorlix CD (no VORLIX.ID)" --cd "$work/notacd"
check 2 "no such folder: $work/missing" --cd "$work/missing"
[ ! -e "$work/demo" ] && [ ! -e "$work/build" ] || fail "something was written: $(ls "$work")"
out=$("$work/play.sh" --fly 2>&1)
[ $? -eq 2 ] || fail "--fly: exit code not 2"
echo "$out" | grep -q "^usage: ./play.sh" || fail "--fly printed: $out"
exit 0
