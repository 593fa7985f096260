#!/bin/sh
# ./play.sh --cd DIR [--install] on a copy of the script, with stand-ins for the installer and the
# launcher (VORLIX_PLAY_BIN, so nothing is built): the first run installs into demo/own-c, a
# reinstall keeps a save made before it, a failed reinstall ends with 1 without playing, and a
# relative DIR is taken from the folder play.sh was started in, not from its own.
play=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$play" "$work/play.sh"
mkdir "$work/cd" "$work/bin"
touch "$work/cd/VORLIX.ID"
fail() { echo "$*"; exit 1; }

# The installer stand-in: writes C:\vorlix\ip.dat and C:\vorlix\save, or fails when asked.
cat >"$work/bin/install" <<'SH'
#!/bin/sh
[ -z "${STANDIN_FAIL:-}" ] || { echo "Cannot create file c:\vorlix\keys.pcc!"; exit 1; }
c=${VORLIX_DRIVES#C=}; c=${c%%;*}
mkdir -p "$c/vorlix/save"
echo "[DIRECTORY]" >"$c/vorlix/ip.dat"
echo installed >>"$c/../installs"
SH
# The launcher stand-in: notes where it was started, and its CD folder (D:) apart.
cat >"$work/bin/vorlix" <<'SH'
#!/bin/sh
echo "$PWD" >>"$VORLIX_DRIVES_LOG"
echo "${VORLIX_DRIVES##*;D=}" >"$VORLIX_DRIVES_LOG.cd"
SH
chmod +x "$work/bin/install" "$work/bin/vorlix"
export VORLIX_PLAY_BIN="$work/bin" VORLIX_DRIVES_LOG="$work/played"
game="$work/demo/own-c/vorlix"

"$work/play.sh" --cd "$work/cd" >/dev/null 2>&1 || fail "first run: exit code $?"
[ "$(cat "$work/played")" = "$game" ] || fail "first run played in: $(cat "$work/played")"
echo mine >"$game/save/MINE.ZEB"

"$work/play.sh" --cd "$work/cd" --install >/dev/null 2>&1 || fail "reinstall: exit code $?"
[ "$(cat "$game/save/MINE.ZEB" 2>/dev/null)" = mine ] || fail "the reinstall lost the save"
[ "$(grep -c installed "$work/demo/installs")" -eq 2 ] || fail "the installer ran $(cat "$work/demo/installs")"
[ "$(wc -l <"$work/played")" -eq 2 ] || fail "the reinstall did not play"

out=$(STANDIN_FAIL=1 "$work/play.sh" --cd "$work/cd" --install 2>&1)
[ $? -eq 1 ] || fail "a failed reinstall: exit code not 1 ($out)"
echo "$out" | grep -q "The installation failed" || fail "a failed reinstall printed: $out"
[ "$(wc -l <"$work/played")" -eq 2 ] || fail "a failed reinstall played"
[ "$(cat "$game/save/MINE.ZEB")" = mine ] || fail "a failed reinstall lost the save"

# From another folder that has a CD folder of the same name as the script's own: that one plays.
mkdir -p "$work/elsewhere/cd"
touch "$work/elsewhere/cd/VORLIX.ID"
out=$(cd "$work/elsewhere" && "$work/play.sh" --cd cd 2>&1) || fail "--cd cd from elsewhere: exit code $? ($out)"
[ "$(cat "$work/played.cd")" = "$work/elsewhere/cd" ] || fail "--cd cd from elsewhere played: $(cat "$work/played.cd")"
out=$(cd "$work/elsewhere" && "$work/play.sh" --cd nowhere 2>&1)
[ $? -eq 2 ] && [ "$out" = "no such folder: nowhere" ] || fail "--cd nowhere from elsewhere printed: $out"
exit 0
