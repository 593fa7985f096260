#!/bin/sh
# The sdl host's window, pointer and keys under a virtual X server, driven with xdotool: the
# window opens at a whole multiple of the picture; an absolute pointer and a relative one both
# move the program's pointer; Alt+F12 releases the pointer (no motion or click reaches the
# program then, and the capturing click neither); Alt+Enter toggles fullscreen, and with no
# window manager to follow it the picture stays laid out for the window's real size (read from
# the server's screen image); neither combination reaches the program, while Alt with another
# key does; Scroll Lock reaches it; a press and release 10 ms apart reach the program held for
# 60 ms. Without a display the host refuses to start unless
# SDL's invisible driver was asked for.
# Skipped (77) where xvfb-run, xdotool or xwininfo is missing.
probe=$1
zeb=$2
for tool in xvfb-run xdotool xwininfo; do
  command -v $tool >/dev/null 2>&1 || { echo "$tool is missing"; exit 77; }
done
fail() { echo "FAIL: $*"; [ -f "${out:-}" ] && cat "$out"; exit 1; }

if [ "${3:-}" != inner ]; then
  # No display: the refusal, and SDL's offscreen driver when it is asked for.
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  msg=$(cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY -u VORLIX_HOST SDL_AUDIODRIVER=dummy \
        timeout 10 "$zeb" 2>&1 >/dev/null)
  code=$?
  [ "$code" -eq 2 ] || fail "zeb without a display: exit code $code, expected 2 ($msg)"
  echo "$msg" | grep -qx "zeb: no display: start the game from a desktop session, or use VORLIX_HOST=headless" ||
    fail "zeb without a display printed: $msg"
  env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy VORLIX_STOP_MS=300 \
    ASAN_OPTIONS=detect_leaks=0 timeout 20 "$probe" 13h >/dev/null 2>&1
  code=$?
  [ "$code" -eq 124 ] || fail "the offscreen driver, asked for: exit code $code, expected 124"
  # xvfb-run ends with its own code when it cannot remove its temporary folder, so the inner
  # run's success is read from a file it writes as its last step.
  PASSED_MARK="$work/inner_passed" SCREEN_DIR="$work" timeout 200 \
    xvfb-run -a -s "-screen 0 1920x1080x24 -fbdir $work" "$0" "$probe" "$zeb" inner
  code=$?
  [ -f "$work/inner_passed" ] && exit 0
  echo "the run under the virtual X server failed (exit code $code)"
  exit 1
fi

out=$(mktemp)
trap 'rm -f "$out"' EXIT
VORLIX_HOST=sdl VORLIX_STOP_MS=60000 SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 \
  "$probe" 101h events >"$out" 2>&1 &
pid=$!
w=""
for i in $(seq 100); do
  # the window's final title: the renderer may replace the first window SDL opened
  w=$(xdotool search --name '^Vorlix .Alt.F12 releases' 2>/dev/null | head -1)
  [ -n "$w" ] && break
  sleep 0.1
done
[ -n "$w" ] || fail "no window"
title() { xdotool getwindowname "$w"; }
# Waits (up to 20 s: the machine may be busy) until the title matches, or until the program has
# printed more lines matching a pattern than it had.
wait_title() {
  for i in $(seq 200); do title | grep -q "$1" && return 0; sleep 0.1; done
  fail "title \"$(title)\", waited for \"$1\""
}
count() { grep -c "$1" "$out"; }
wait_more() {   # pattern, count before
  for i in $(seq 200); do [ "$(count "$1")" -gt "$2" ] && return 0; sleep 0.1; done
  fail "no new line \"$1\""
}
marker() {   # the key 1..4 and the program's sight of its release
  n=$(count "^key 8")
  xdotool key "$1"
  wait_more "^key 8" "$n"
}
move() {   # xdotool motion arguments; waits for the program to see motion
  n=$(count "^mouse ")
  xdotool "$@"
  wait_more "^mouse " "$n"
  sleep 0.2   # an absolute pointer's change may come in two readings
}
# The screen's colour at (x, y), "R G B", from the server's image of it (a 32-bit XWD file).
screen=$SCREEN_DIR/Xvfb_screen0
be32() { od -An -tu1 -j "$1" -N4 "$screen" | awk '{ print (($1 * 256 + $2) * 256 + $3) * 256 + $4 }'; }
pixel() {
  od -An -tu1 -j $(($(be32 0) + $(be32 76) * 12 + $2 * $(be32 48) + $1 * 4)) -N3 "$screen" |
    awk '{ print $3, $2, $1 }'
}
# The probe's picture at (x, y) of 640x480: its pattern through its palette, 6 bits widened to 8.
expected() {
  awk -v x="$1" -v y="$2" 'function wide(v) { return v * 4 + int(v / 16) }
    BEGIN { i = (x * 7 + y * 13) % 256; print wide(i % 64), wide(int(i / 64) * 16), wide(63 - i % 64) }'
}
# Points of the picture, in window pixels at twice its size, against the probe's pattern.
check_picture() {
  label=$1
  for at in "1 1" "1277 3" "5 957" "1278 958" "641 479" "333 777"; do
    set -- $at
    want=$(expected $(($1 / 2)) $(($2 / 2)))
    for i in $(seq 50); do   # the screen image follows the window a moment later
      got=$(pixel $((winX + $1)) $((winY + $2)))
      [ "$got" = "$want" ] && break
      sleep 0.1
    done
    [ "$got" = "$want" ] || fail "$label: window pixel $1,$2 is $got, expected $want"
  done
}
wait_title "Alt+F12 releases the pointer"
wait_more "^second " 0   # the program runs and the host has read the pointer's place

# 1920x1080 less a title bar holds the 640x480 picture twice.
geometry=$(xwininfo -id "$w" | sed -n 's/^ *\(Width\|Height\): *//p' | tr '\n' ' ')
[ "$geometry" = "1280 960 " ] || fail "window size $geometry, expected 1280 960"

# Motion between marker keys 1..4; the picture is shown at twice its size.
eval "$(xwininfo -id "$w" | sed -n 's/^ *Absolute upper-left \([XY\]\): *\([0-9]*\)/win\1=\2/p')"
check_picture "the window"
move mousemove $((winX + 600)) $((winY + 500))
marker 1
move mousemove $((winX + 700)) $((winY + 560))              # absolute: +100 +60
marker 2
move mousemove_relative -- 40 -20                            # relative: +40 -20
marker 3
xdotool key alt+F12
wait_title "click in the picture"
xdotool mousemove_relative -- 40 0; sleep 0.5                # released: nothing
xdotool click 1                                              # captures, not passed on
wait_title "Alt+F12 releases the pointer"
marker 4
xdotool key alt+Return
wait_title "leaves fullscreen"
# No window manager makes the window fullscreen: it keeps its size and shows the whole picture.
geometry=$(xwininfo -id "$w" | sed -n 's/^ *\(Width\|Height\): *//p' | tr '\n' ' ')
[ "$geometry" = "1280 960 " ] || fail "window size $geometry after Alt+Enter, expected 1280 960"
check_picture "after Alt+Enter"
xdotool key alt+Return
wait_title "Alt+Enter: fullscreen"
check_picture "after Alt+Enter twice"
xdotool key alt+a                                            # Alt with another key reaches it
wait_more "^key B8" 0
xdotool key Scroll_Lock
wait_more "^key C6" 0
n=$(count "^button 04")
xdotool mousedown 1; sleep 0.01; xdotool mouseup 1
wait_more "^button 04" "$n"
xdotool keydown Escape; sleep 1.5; xdotool keyup Escape   # vpcprobe ends on Esc held a second
wait $pid
code=$?
[ "$code" -eq 0 ] || fail "exit code $code, expected 0"

# The sums of motion between the markers, and every key byte the program saw.
sums=$(awk '
  /^key 0[2-5]$/ { if (seen) printf "%d,%d ", dx, dy; seen = 1; dx = 0; dy = 0 }
  /^mouse / { dx += $2; dy += $3 }
  END { printf "%d,%d", dx, dy }' "$out")
[ "$sums" = "50,30 20,-10 0,0 0,0" ] || fail "motion between the markers: $sums"
keys=$(sed -n 's/^key //p' "$out" | grep -v '^[08]1$' | tr '\n' ' ')
[ "$keys" = "02 82 03 83 04 84 05 85 38 1E B8 9E 46 C6 " ] || fail "key bytes: $keys"
grep -q "^mouse 0 0 1" "$out" || fail "the quick click never reached the program"
[ "$(grep -c '^button 02' "$out")" -eq 1 ] || fail "the capturing click reached the program"
held=$(awk '/^button 02/ { down = $4 } /^button 04/ { print $4 - down }' "$out")
# Delivered 60 ms after the press; the press's own delivery may come a millisecond late.
[ -n "$held" ] && [ "$held" -ge 58 ] || fail "the quick click was held $held ms"
: > "$PASSED_MARK"
exit 0
