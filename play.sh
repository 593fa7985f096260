#!/usr/bin/env bash
# Builds Vorlix and plays it in a window.
set -euo pipefail
start=$PWD   # the folder play.sh was started in: a relative --cd folder is taken from there
cd "$(dirname "$0")"
top=$PWD

usage() {
  cat <<'EOF'
usage: ./play.sh [--install] [--cd DIR]

Builds the game and plays it in a window.
  (no option)   plays from the demo CD, written by tools/mkcd under demo/ when absent
  --install     runs the installer first, then plays from there: from the demo CD into
                demo/install-c, which is emptied first (its saves go; demo/c and its saves
                are not touched); with --cd, from your CD into demo/own-c, where the
                installed files are replaced and your saves are kept
  --cd DIR      plays from your own copy of the CD in DIR (the folder holding VORLIX.ID);
                the first time, the installer runs from it into demo/own-c; nothing is
                written into DIR: saves and settings stay under demo/own-c
  --help        shows this text
EOF
}

cd_dir="$top/demo/cd"
own_cd=""
reinstall=0
while [ $# -gt 0 ]; do
  case $1 in
    -h|--help) usage; exit 0 ;;
    --install) reinstall=1; shift ;;
    --cd)
      [ -n "${2:-}" ] || { usage >&2; exit 2; }
      case $2 in /*) wanted=$2 ;; *) wanted=$start/$2 ;; esac
      [ -d "$wanted" ] || { echo "no such folder: $2" >&2; exit 2; }
      own_cd=$(cd "$wanted" && pwd)
      if [ -z "$(find "$own_cd/" -maxdepth 1 -iname VORLIX.ID -print -quit)" ]; then
        echo "$2 does not look like a copy of the Vorlix CD (no VORLIX.ID)" >&2
        exit 2
      fi
      cd_dir=$own_cd
      shift 2 ;;
    *) usage >&2; exit 2 ;;
  esac
done
install_dir="$top/demo/c/vorlix"

# Installs the packages when missing and builds only the programs play.sh may start and the tool
# that writes the demo CD (the one target play_programs, so that the build counts its progress
# once from 0 to 100%); the full build with tests and benchmarks is ./test.sh's. Progress is one
# line that never goes back (parallel jobs may report out of order); the log shows on failure.
build_programs() {
  . tools/packages.sh
  vorlix_ensure_packages

  log=build/play-build.log
  mkdir -p build
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >"$log" 2>&1 || { cat "$log" >&2; exit 1; }
  progress() {
    local line pct shown=0 last=""
    while IFS= read -r line; do
      case $line in
        "["*"%]"*)
          pct=${line#[}; pct=${pct%%%]*}
          if (( pct > shown )); then shown=$((pct)); fi
          case $line in *"Built target "*) last=${line##*Built target } ;; esac
          printf '\rBuilding Vorlix: %3d%% %-20s' "$shown" "$last" ;;
      esac
    done
  }
  if ! cmake --build build -j"$(nproc)" --target play_programs 2>&1 | tee -a "$log" | progress; then
    printf '\n' >&2
    tail -n 40 "$log" >&2
    echo "The build failed; the whole log is in $log." >&2
    exit 1
  fi
  printf '\rBuilding Vorlix: done%-26s\n' ''
}

# VORLIX_PLAY_BIN names a folder of programs already built (tests put stand-ins there); then
# nothing is installed or built.
if [ -n "${VORLIX_PLAY_BIN:-}" ]; then
  bin=$VORLIX_PLAY_BIN
else
  build_programs
  bin="$top/build/bin"
fi
mkcd="$top/build/tools/mkcd/mkcd"

# The folder of the newest ip.dat under $1 (the install directory written last), or "".
newest_install() {
  { find "$1" -name ip.dat -printf '%T@ %h\n' 2>/dev/null || true; } | sort -n | tail -n 1 |
    cut -d' ' -f2-
}

# Runs the installer from the CD folder $1 into the C: folder $2 (the player chooses the
# directory there), emptying $2 first when $3 is "empty", and sets game_dir to where the newest
# ip.dat lies; ends here when the installation failed or nothing is installed.
run_installer() {
  if [ "${3:-}" = empty ]; then rm -rf "$2"; fi
  mkdir -p "$2"
  if ! (cd "$1" && VORLIX_DRIVES="C=$2;D=$1" "$bin/install"); then
    echo "The installation failed (the installer said why above)" >&2
    exit 1
  fi
  game_dir=$(newest_install "$2")
  if [ -z "$game_dir" ]; then
    echo "Vorlix is not installed" >&2
    exit 1
  fi
}

if [ -n "$own_cd" ]; then
  # The player's own install: a reinstall replaces the installed files and keeps the saves.
  c_dir="$top/demo/own-c"
  game_dir=$(newest_install "$c_dir")
  if [ "$reinstall" = 1 ] || [ -z "$game_dir" ]; then run_installer "$cd_dir" "$c_dir"; fi
elif [ "$reinstall" = 1 ]; then
  [ -f "$cd_dir/install.ini" ] || "$mkcd" --cd "$cd_dir" --videos >/dev/null
  c_dir="$top/demo/install-c"
  run_installer "$cd_dir" "$c_dir" empty
else
  c_dir="$top/demo/c"
  game_dir=$install_dir
  if [ ! -f "$cd_dir/VORLIX.ID" ] || [ ! -f "$install_dir/ip.dat" ]; then
    "$mkcd" --cd "$cd_dir" --install "$install_dir" --videos >/dev/null
    # The demo plays with sound where the machine has any.
    (cd "$install_dir" && "$bin/setsound" --device default >/dev/null)
  fi
fi

export VORLIX_DRIVES="C=$c_dir;D=$cd_dir"
# The drive table also goes into the install directory, so that the game started there by hand
# (without VORLIX_DRIVES) finds its drives.
printf '%s\n' "$VORLIX_DRIVES" >"$game_dir/drives.cfg"
cd "$game_dir"
exec "$bin/vorlix"
