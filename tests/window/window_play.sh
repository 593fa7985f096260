#!/bin/bash
# Plays the programs in a real window, as a person would: the sdl host under a virtual X server,
# the mouse and keys sent through XTest (xdotool) at human speed (moves of a few pixels at 60 a
# second, clicks held 80 ms, keys typed one by one). Every check is made from outside: files
# written, exit codes, printed lines, the trace.
#   window_play.sh SCENARIO BUILD_DIR
# Scenarios: install, zeb, hall (the travel map, through the screens' test program), chooser (the
# save chooser, through that program, while the machine stalls), ray. Skipped (77) where xvfb-run
# or xdotool is missing.
# The waits are generous (a busy machine may take seconds to draw a screen); nothing is timed.
set -u
scenario=$1
build=$(cd "$2" && pwd)
for tool in xvfb-run xdotool; do
  command -v $tool >/dev/null 2>&1 || { echo "$tool is missing"; exit 77; }
done

if [ "${3:-}" != inner ]; then
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  # xvfb-run ends with its own code when it cannot remove its temporary folder, so the inner
  # run's success is read from a file it writes as its last step.
  WORK="$work" timeout 600 xvfb-run -a -s "-screen 0 1920x1080x24" "$0" "$scenario" "$build" inner
  code=$?
  [ -f "$work/passed" ] && exit 0
  echo "the run under the virtual X server failed (exit code $code)"
  exit 1
fi

work=$WORK
out=$work/out.txt
pid=""
fail() {
  echo "FAIL ($scenario, at lines ${BASH_LINENO[*]}): $*"
  [ -f "$out" ] && { echo "--- the program's output:"; cat "$out"; }
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  exit 1
}

# Waits up to $1 seconds for the command after it to succeed.
wait_for() {
  local until=$((SECONDS + $1))
  shift
  while ! "$@" >/dev/null 2>&1; do
    [ $SECONDS -ge $until ] && return 1
    sleep 0.1
  done
}

# Starts a program of the build in the window host: launch DIR PROGRAM ARGS... (in folder DIR,
# with the variables of `env` set before), and waits for its window.
launch() {
  local dir=$1
  shift
  : > "$out"
  (cd "$dir" && exec env VORLIX_HOST=sdl SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 \
     "$@" >"$out" 2>&1) &
  pid=$!
  wait_for 60 window_id || fail "no window for $*"
  win=$(window_id)
  # The program's picture fills the window at a whole multiple.
  scale=$(( $(xdotool getwindowgeometry "$win" | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p') / 640 ))
  [ "$scale" -ge 1 ] || fail "window geometry $(xdotool getwindowgeometry "$win")"
  px=0 py=0
}
window_id() { xdotool search --name '^Vorlix .Alt.F12 releases' | head -1 | grep .; }

# Waits for the program to end; its exit code in `code`.
finish() {
  wait_for "${1:-60}" sh -c "! kill -0 $pid" || fail "the program did not end"
  wait "$pid"
  code=$?
  pid=""
  wait_for 20 sh -c '! xdotool search --name "^Vorlix" >/dev/null 2>&1' || fail "the window stayed open"
}

# Relative motion of the program's pointer by (dx, dy) picture pixels, in steps of at most 6
# picture pixels sent 60 times a second.
move_by() {
  local dx=$1 dy=$2 n i=0 ox=0 oy=0 nx ny args=()
  local ax=${dx#-} ay=${dy#-}
  n=$(( (ax > ay ? ax : ay) / 6 + 1 ))
  while [ $i -lt $n ]; do
    i=$((i + 1))
    nx=$((dx * i / n)) ny=$((dy * i / n))
    args+=(mousemove_relative -- $(((nx - ox) * scale)) $(((ny - oy) * scale)) sleep 0.016)
    ox=$nx oy=$ny
  done
  xdotool "${args[@]}"
  px=$((px + dx)) py=$((py + dy))
}
# The pointer into the top-left corner, where the program stops it (at $1 from each edge: the
# full-screen screens keep it 16 pixels in): positions are known from there.
home() {
  move_by -700 -520
  px=${1:-0} py=${1:-0}
}
move_to() { move_by $(($1 - px)) $(($2 - py)); }
# A click held 80 ms at (x, y) (after a move there, when given): a person's quick click, which a
# screen slowed by a busy machine must see even when the press and release fall between two of
# its passes.
click() {
  [ $# -eq 2 ] && move_to "$1" "$2"
  xdotool mousedown 1 sleep 0.08 mouseup 1
}
# The left button held for $1 seconds where the pointer is.
hold() { xdotool mousedown 1 sleep "$1" mouseup 1; }
# Keys pressed and released as typed: each key name (xdotool's names) held 120 ms, 250 ms apart.
keys() {
  local k
  for k in "$@"; do xdotool keydown "$k" sleep 0.12 keyup "$k" sleep 0.13; done
}
# Waits up to $2 seconds for the program's output to hold a line matching $1.
wait_out() { wait_for "$2" grep -q "$1" "$out" || fail "no line \"$1\" within $2 s"; }
# Waits up to $3 seconds for file $2 to hold a line matching $1.
wait_line() { wait_for "$3" grep -q "$1" "$2" || fail "no line \"$1\" in $(basename "$2") within $3 s"; }

# The colour (RRGGBB) the window shows for picture pixel (x, y) of a full-screen picture of the
# CD, fully faded in: colour_of PICTURE PALETTE X Y (CD paths).
colour_of() {
  local index
  index=$(od -An -tu1 -j $(($4 * 640 + $3)) -N1 "$work/cd/$1" | tr -d ' ')
  od -An -tu1 -j $((3 * index)) -N3 "$work/cd/$2" |
    awk '{ for (i = 1; i <= 3; ++i) printf "%02x", $i * 4 + int($i / 16); printf "\n" }'
}
peek() {   # X Y: the colour (RRGGBB) the window shows at picture pixel (x, y)
  "$build/tests/window/winpeek" "$win" $(($1 * scale + scale / 2)) $(($2 * scale + scale / 2))
}
shows() {   # X Y RRGGBB: the window shows that colour at picture pixel (x, y)
  [ "$(peek "$1" "$2")" = "$3" ]
}
# Waits up to $4 seconds until picture pixel ($2, $3) of CD picture $1 (its palette beside it,
# ".pal" for ".bin") is on the display: the screen is up and faded in.
wait_picture() {
  local want
  want=$(colour_of "$1" "${1%.bin}.pal" "$2" "$3")
  wait_for "$4" shows "$2" "$3" "$want" ||
    fail "$1 is not shown within $4 s (at ($2, $3): $want wanted, $(peek "$2" "$3") shown)"
}

mkcd=$build/tools/mkcd/mkcd
bin=$build/bin

case $scenario in
  install)
    # From the demo CD into an empty C: folder, by mouse: INSTALL, the directory's OK, Exit.
    "$mkcd" --cd "$work/cd" >/dev/null || fail "mkcd"
    mkdir -p "$work/c"
    launch "$work/cd" VORLIX_DRIVES="C=$work/c;D=$work/cd" "$bin/install"
    sleep 2
    home
    click 116 380
    # The directory dialog: the path typed over the proposed one, then OK.
    sleep 2
    click 300 300
    keys BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace
    keys c shift+semicolon backslash g a m e s Return
    sleep 1
    click 207 363
    wait_for 120 test -f "$work/c/games/ip.dat" || fail "no ip.dat after the OK"
    sleep 2
    click 319 443
    # Exit turns the window to the text screen, where the sound set-up asks its question: the
    # installer waits for the answer there (the window stays), and the keys typed in the window
    # show on it.
    wait_out "^Number (1-" 60
    grep -q "Type VORLIX to start the fun!" "$out" || fail "no closing line"
    sleep 1
    kill -0 "$pid" 2>/dev/null || fail "the installer ended without waiting for the answer"
    window_id >/dev/null || fail "the window closed before the question"
    text=$("$build/tests/window/winpeek" "$win" aaaaaa)
    [ "$text" -gt 3000 ] || fail "the question is not drawn in the window ($text text pixels)"
    asked=$("$build/tests/window/winpeek" "$win")
    keys 7
    wait_for 10 sh -c "[ \"\$('$build/tests/window/winpeek' $win)\" != $asked ]" || fail "a typed key does not show"
    keys BackSpace
    wait_for 10 sh -c "[ \"\$('$build/tests/window/winpeek' $win)\" = $asked ]" ||
      fail "Backspace does not take it back"
    # Enter alone chooses the system's default device.
    keys Return
    finish
    [ "$code" -eq 0 ] || fail "exit code $code"
    grep -q "dig.ini written: DEVICE=default" "$out" || fail "no sound device chosen"
    grep -q "^DEVICE=default" "$work/c/games/dig.ini" || fail "dig.ini: $(cat "$work/c/games/dig.ini")"
    printf '[DIRECTORY]\r\nc:\\games\r\n[CD DRIVE]\r\nD:\\\r\n' | cmp -s - "$work/c/games/ip.dat" ||
      fail "ip.dat: $(od -c "$work/c/games/ip.dat")"
    list=$(tr -d '\r' < "$work/cd/install.ini" | tr '\\' '/')
    [ -n "$list" ] || fail "the CD lists nothing to copy"
    for f in $list; do cmp -s "$work/cd/$f" "$work/c/games/$f" || fail "$f was not copied"; done
    # The game from the install folder, as the closing line says: its drives from the drive
    # table the installer left there, its sound from dig.ini. A click skips the intro and the
    # first location is entered; a stop (SIGTERM, passed on by vorlix) then ends the game as its
    # quit does.
    launch "$work/c/games" VORLIX_TRACE=1 "$bin/vorlix"
    sleep 3
    home
    click 320 240
    wait_line "^Loc: [0-9]*, Func: 11," "$work/c/games/dlog.txt" 90
    kill -TERM "$pid"
    finish
    [ "$code" -eq 0 ] || fail "exit code $code after the stop"
    ;;
  zeb)
    # F6 until the options screen is up: the game takes it only while the hero stands.
    options() {
      local want until=$((SECONDS + 90))
      want=$(colour_of file/allo.bin file/allo.pal 630 470)
      until keys F6 && wait_for 5 shows 630 470 "$want"; do
        [ $SECONDS -ge $until ] && fail "F6 brought no options screen"
      done
      home 16
    }
    # A verb by its hot key on an object; F6, a save through the chooser by clicks and a typed
    # name; quit; another run loads it back by clicks. The trace tells what the game did.
    "$mkcd" --cd "$work/cd" --install "$work/c/vorlix" >/dev/null || fail "mkcd"
    game=$work/c/vorlix
    drives="C=$work/c;D=$work/cd"
    launch "$game" VORLIX_DRIVES="$drives" VORLIX_TRACE=1 "$bin/zeb" 10
    wait_line "^Loc: 10, Func: 11," "$game/dlog.txt" 60
    sleep 1
    home
    keys l
    sleep 0.5
    # The look pointer's hot point is its top-left corner, 24 and 17 pixels off the mouse.
    click $((145 + 24)) $((245 + 17))
    wait_line "^Loc: 10, Func: 1, Ewes: 0, Object [1-9]" "$game/dlog.txt" 30
    options
    click 320 144
    wait_picture file/alls.bin 630 470 60
    keys g a m e 1
    click 243 367
    wait_for 30 test -s "$game/save/GAME1.ZEB" || fail "nothing saved"
    wait_picture file/allo.bin 630 470 60
    click 320 421
    finish
    [ "$code" -eq 0 ] || fail "exit code $code after the quit"
    grep -q "^Thanks for playing" "$out" || fail "no goodbye"

    launch "$game" VORLIX_DRIVES="$drives" VORLIX_TRACE=1 "$bin/zeb" 5
    wait_line "^Loc: 5, Func: 11," "$game/dlog.txt" 60
    sleep 1
    # The walk pointer's arrow has its tip at the mouse: with the mouse on the floor at (150, 430)
    # that pixel turns to the pointer's, the ones left of it and above it stay the picture's; a
    # click there walks.
    home
    sleep 0.5
    floor=$(peek 150 430) left=$(peek 149 430) above=$(peek 150 429)
    move_to 150 430
    covered() { [ "$(peek 150 430)" != "$floor" ]; }
    wait_for 10 covered || fail "the walk pointer draws nothing at the mouse"
    [ "$(peek 149 430)" = "$left" ] && [ "$(peek 150 429)" = "$above" ] ||
      fail "the walk pointer draws left of or above the mouse"
    click
    wait_line "^Loc: 5, Func: 14," "$game/dlog.txt" 30
    options
    click 320 164
    wait_picture file/alll.bin 630 470 60
    click 300 138
    click 243 367
    wait_line "^Loc: 10, Func: 11," "$game/dlog.txt" 60
    sleep 1
    options
    click 320 421
    finish
    [ "$code" -eq 0 ] || fail "exit code $code after the load"
    ;;
  hall)
    # The travel map: the hall, where the entrance button pointed at is the lit one, its left
    # entrance held 1.5 s, then the fare picture, where pointing at BACK leaves the sign's GO dim
    # and pointing at GO lights it, and a click there buys the trip (3 from stand 1 before any
    # paid trip).
    "$mkcd" --cd "$work/cd" --install "$work/c/vorlix" >/dev/null || fail "mkcd"
    launch "$work/c/vorlix" VORLIX_DRIVES="C=$work/c;D=$work/cd" "$build/tests/screens/screenprobe" \
      qelhits 1 3 1 0 0
    wait_picture hits/page0.bin 5 200 60
    home
    click 350 300
    # The entrance screen shows its buttons without the pointer moving: the right entrance lit.
    # A pixel of the left entrance's button (dim: ps.bin's image 1, lit: image 3, at (121, 347))
    # and of the right's (lit: image 4, at (121, 406)).
    wait_picture hits/zebhall3.bin 5 200 60
    entrance() {   # OFFSET WIDTH TOP X Y: pixel (x, y) of the image at OFFSET in ps.bin, drawn at (121, TOP)
      local want
      want=$(colour_of hits/ps.bin hits/zebhall3.pal $(($1 + $5 * $2 + $4)) 0)
      wait_for 10 shows $((121 + $4)) $(($3 + $5)) "$want"
    }
    entrance 0 240 347 120 5 || fail "the entrance buttons are not shown"
    entrance 42144 408 406 300 5 || fail "the right entrance is not lit"
    move_to 330 430
    entrance 42144 408 406 300 5 || fail "pointing at the right entrance's left end does not light it"
    move_to 200 370
    entrance 30864 240 347 120 5 || fail "pointing at the left entrance does not light it"
    hold 1.5
    wait_picture hits/zebhall.bin 5 200 60
    sign() {   # IMAGE: pixel (20, 10) of sign image 0 (GO dim) or 1 (GO lit), drawn at (327, 360)
      local want
      want=$(colour_of hits/lights.bin hits/zebhall.pal $(($1 * 23976 + 10 * 296 + 20)) 0)
      wait_for 10 shows $((327 + 20)) $((360 + 10)) "$want"
    }
    move_to 96 400
    sign 0 || fail "pointing at BACK lights GO"
    move_to 470 400
    sign 1 || fail "pointing at GO does not light it"
    click
    wait_out "^qelhits 4 0$" 60
    finish
    [ "$code" -eq 0 ] || fail "exit code $code"
    ;;
  chooser)
    # The save chooser on a machine that stalls: the program is stopped for 100 ms of every
    # 150 ms (as on a busy or swapping machine), so a typed key or a quick click often falls
    # wholly between two of its passes. Every letter and the click still arrive.
    "$mkcd" --cd "$work/cd" --install "$work/c/vorlix" >/dev/null || fail "mkcd"
    launch "$work/c/vorlix" VORLIX_DRIVES="C=$work/c;D=$work/cd" "$build/tests/screens/screenprobe" save
    wait_picture file/alls.bin 630 470 60
    (while kill -STOP "$pid" 2>/dev/null; do sleep 0.1; kill -CONT "$pid"; sleep 0.05; done) &
    staller=$!
    home 16
    keys g a m e 1
    click 243 367
    wait_for 60 grep -q "^save 1 SAVE.GAME1.ZEB$" "$out"
    found=$?
    kill "$staller" 2>/dev/null
    wait "$staller" 2>/dev/null
    kill -CONT "$pid" 2>/dev/null
    [ "$found" -eq 0 ] || fail "the typed name was not saved"
    finish
    [ "$code" -eq 0 ] || fail "exit code $code"
    ;;
  ray)
    # Level 93: Up held along the corridor, Space at the first door opens it (its sound).
    "$mkcd" --cd "$work/cd" --install "$work/c/vorlix" --audio default >/dev/null || fail "mkcd"
    log=$work/sound.log
    launch "$work/c/vorlix" VORLIX_DRIVES="C=$work/c;D=$work/cd" VORLIX_SOUND_LOG="$log" "$bin/ray" 93
    wait_line "start .* SOUND.SEWER.WAV" "$log" 60
    sleep 1
    xdotool keydown Up
    start=$SECONDS
    # Space once a second until the door opens: a busy machine may walk slower.
    until grep -q "steeldr2.wav" "$log"; do
      [ $SECONDS -ge $((start + 90)) ] && { xdotool keyup Up; fail "no door opened"; }
      keys space
      sleep 1
    done
    xdotool keyup Up
    keys Escape
    sleep 1
    keys y
    finish
    [ "$code" -eq 186 ] || fail "exit code $code after the quit"
    ;;
  *)
    fail "unknown scenario"
    ;;
esac
: > "$work/passed"
exit 0
