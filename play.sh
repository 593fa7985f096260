#!/usr/bin/env bash
# Builds Vorlix and plays it in a window.
set -euo pipefail
cd "$(dirname "$0")"
top=$PWD

usage() {
  cat <<'EOF'
usage: ./play.sh [--cd DIR]

Builds the game and plays it in a window.
  (no option)   plays from the demo CD, written by tools/mkcd under demo/ when absent
  --cd DIR      plays from your own copy of the CD in DIR (the folder holding VORLIX.ID);
                nothing is written there: saves and settings stay under demo/c/vorlix
  --help        shows this text
EOF
}

cd_dir="$top/demo/cd"
own_cd=""
while [ $# -gt 0 ]; do
  case $1 in
    -h|--help) usage; exit 0 ;;
    --cd)
      [ -n "${2:-}" ] || { usage >&2; exit 2; }
      [ -d "$2" ] || { echo "no such folder: $2" >&2; exit 2; }
      own_cd=$(cd "$2" && pwd)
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

. tools/packages.sh
vorlix_ensure_packages

# Only the programs play.sh may start and the tool that writes the demo CD are built; the full
# build with tests and benchmarks is ./test.sh's. Progress is one line; the log shows on failure.
log=build/play-build.log
mkdir -p build
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >"$log" 2>&1 || { cat "$log" >&2; exit 1; }
mapfile -t targets < <(cmake --build build --target help | sed -n 's/^\.\.\. //p' |
  grep -E '^(zeb|ray|mkcd|vorlix|setsound|cinerun|install_[a-z]+)$' |
  grep -vE '_(test|lib|bench)$')
progress() {
  local line pct="" last=""
  while IFS= read -r line; do
    case $line in
      "["*"%]"*)
        pct=${line#[}; pct=${pct%%%]*}
        case $line in *"Built target "*) last=${line##*Built target } ;; esac
        printf '\rBuilding Vorlix: %3d%% %-20s' "$pct" "$last" ;;
    esac
  done
}
if ! cmake --build build -j"$(nproc)" --target "${targets[@]}" 2>&1 | tee -a "$log" | progress; then
  printf '\n' >&2
  tail -n 40 "$log" >&2
  echo "The build failed; the whole log is in $log." >&2
  exit 1
fi
printf '\rBuilding Vorlix: done%-26s\n' ''

bin="$top/build/bin"
mkcd="$top/build/tools/mkcd/mkcd"
if [ -n "$own_cd" ]; then
  drives=$("$mkcd" --install-only --cd "$cd_dir" --install "$install_dir")
elif [ ! -f "$cd_dir/VORLIX.ID" ] || [ ! -f "$install_dir/ip.dat" ]; then
  drives=$("$mkcd" --cd "$cd_dir" --install "$install_dir" --videos)
  # The demo plays with sound where the machine has any.
  (cd "$install_dir" && "$(program setsound setsound)" --device default >/dev/null)
else
  drives="C=$top/demo/c;D=$cd_dir"
fi

export VORLIX_DRIVES="$drives"
cd "$install_dir"
if [ -x "$bin/vorlix" ]; then exec "$bin/vorlix"; fi
if [ -x "$bin/zeb" ]; then
  echo "The launcher is not built yet: starting zeb alone."
  exec "$bin/zeb"
fi
echo "zeb is not built yet: starting the 3D level 93 alone."
exec "$bin/ray" 93
