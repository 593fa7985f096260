#!/bin/sh
# What the window costs: for zeb, ray and install in a 1280x960 window under a virtual X server
# (1920x1080, no graphics processor), the processor time of all the program's threads together
# over 10 s from 8 s after the start, in % of one core, its resident memory and its threads; and
# for zeb the highest 1 s of processor time in the 4 s after a right click at the staircase (98).
# Each line ends with the load average, since the machine may be shared.
#
# usage: bench/window/cost.sh [BUILD_DIR]     (default: build)
# SDL_RENDER_DRIVER=opengl in the environment measures the renderer path instead (the way a
# machine with a graphics processor shows the picture, here through the software rasterizer).
# Needs xvfb-run and xdotool. Writes a demo CD with videos into a temporary folder.
set -u
top=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$top/build}" && pwd)
if [ "${VORLIX_COST_INNER:-}" != 1 ]; then
  for tool in xvfb-run xdotool; do
    command -v $tool >/dev/null 2>&1 || { echo "$tool is missing"; exit 1; }
  done
  exec env VORLIX_COST_INNER=1 xvfb-run -a -s "-screen 0 1920x1080x24" "$0" "$build"
fi
bin=$build/bin
pid=0
work=$(mktemp -d)
# The system shell runs the EXIT trap on an exit but not on a signal: an interrupt exits, so that
# the program running and the temporary folder go all the same. (No program: no kill, since
# kill 0 would signal the whole process group.)
trap '[ "$pid" -gt 0 ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
drives=$("$build/tools/mkcd/mkcd" --videos --cd "$work/cd" --install "$work/c/vorlix" | head -1)
# Sound on, as ./play.sh sets it (SDL's dummy audio driver mixes it without a device).
(cd "$work/c/vorlix" && VORLIX_DRIVES="$drives" "$bin/setsound" --device default >/dev/null)
hz=$(getconf CLK_TCK)

ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
field() { sed -n "s/^$1:[[:space:]]*\([0-9]*\).*/\1/p" "/proc/$pid/status"; }
load() { cut -d' ' -f1-3 /proc/loadavg; }
percent() { awk -v d="$1" -v s="$2" -v hz="$hz" 'BEGIN { printf "%.1f", d * 100 / (s * hz) }'; }

# start DIR PROGRAM ARGS...: runs it in the window, its output into a log
start() {
  dir=$1; shift
  (cd "$dir" && VORLIX_DRIVES="$drives" VORLIX_HOST=sdl SDL_AUDIODRIVER=dummy exec "$bin/$@") \
    >"$work/$1.log" 2>&1 &
  pid=$!
}
stop() { kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; pid=0; }
# alive LABEL: a program that ended early shows its log and ends the measurement
alive() { [ -d "/proc/$pid" ] || { echo "$1 ended early:"; cat "$work"/*.log; exit 1; }; }
# measure LABEL: waits until 8 s after the start, then measures over 10 s
measure() {
  sleep 8
  alive "$1"
  t0=$(ticks)
  sleep 10
  alive "$1"
  t1=$(ticks)
  echo "$1: $(percent $((t1 - t0)) 10)% of a core, $(($(field VmRSS) / 1024)) MB resident," \
       "$(field Threads) threads (load $(load))"
}

game=$work/c/vorlix
# A new game in the living room starts with the intro: a click once the window is up skips it;
# then the room's videos loop.
start "$game" zeb 92
for i in $(seq 100); do xdotool search --name '^Vorlix' >/dev/null 2>&1 && break; sleep 0.1; done
sleep 2
xdotool click 1
measure "zeb, living room (92), animated"
stop

start "$game" zeb 60
measure "zeb, first-floor corridor (60), nothing moving"
stop

# Without a sound set-up file zeb waits at its notice, in text mode, for a key: a picture at rest
# like the still room above, and no dearer.
mv "$game/dig.ini" "$game/dig.ini.away"
start "$game" zeb
measure "zeb, sound set-up notice (text mode, waiting for a key)"
stop
mv "$game/dig.ini.away" "$game/dig.ini"

start "$game" zeb 98
measure "zeb, staircase (98), after arrival"
t0=$(ticks)
xdotool click 3
peak=0
for i in 1 2 3 4; do
  sleep 1
  t1=$(ticks)
  [ $((t1 - t0)) -gt "$peak" ] && peak=$((t1 - t0))
  t0=$t1
done
echo "zeb, staircase (98), the highest second after a right click: $(percent $peak 1)% of a core (load $(load))"
stop

start "$game" ray 93
measure "ray 93, at rest"
stop

start "$work/cd" install
measure "install, first screen"
stop
