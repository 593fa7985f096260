#!/bin/sh
# The sdl host under a virtual X server: vpcprobe opens its window, runs on real time and ends
# at VORLIX_STOP_MS with code 124. Skipped (77) where xvfb-run is missing.
probe=$1
command -v xvfb-run >/dev/null 2>&1 || exit 77
out=$(mktemp)
# The probe's exit code is printed from inside the X session: xvfb-run ends with its own code
# when it cannot remove its temporary folder.
VORLIX_HOST=sdl VORLIX_STOP_MS=2500 SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 \
  timeout 60 xvfb-run -a -s "-screen 0 800x600x24" sh -c '"$0" 13h; echo "probe exit code $?"' "$probe" \
  >"$out" 2>&1
code=$(sed -n 's/^probe exit code //p' "$out")
cat "$out"
grep -q "^second 1 ticks" "$out" || { echo "the probe did not run for a second"; exit 1; }
[ "$code" = 124 ] || { echo "exit code $code, expected 124"; exit 1; }
rm -f "$out"
