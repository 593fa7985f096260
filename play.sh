#!/usr/bin/env bash
# Builds Vorlix and plays it in a window.
#   ./play.sh            plays from the demo CD (written by tools/mkcd under demo/ when absent)
#   ./play.sh --cd DIR   plays from your own copy of the CD in DIR
set -euo pipefail
cd "$(dirname "$0")"
top=$PWD
. tools/packages.sh
vorlix_ensure_packages

cd_dir="$top/demo/cd"
own_cd=""
if [ "${1:-}" = "--cd" ]; then
  [ -n "${2:-}" ] || { echo "usage: ./play.sh [--cd DIR]" >&2; exit 2; }
  own_cd=$(cd "$2" && pwd) || { echo "no such folder: $2" >&2; exit 2; }
  cd_dir=$own_cd
fi
install_dir="$top/demo/c/vorlix"

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"

if [ -n "$own_cd" ]; then
  drives=$(build/tools/mkcd/mkcd --install-only --cd "$cd_dir" --install "$install_dir")
elif [ ! -f "$cd_dir/VORLIX.ID" ] || [ ! -f "$install_dir/ip.dat" ]; then
  drives=$(build/tools/mkcd/mkcd --cd "$cd_dir" --install "$install_dir")
else
  drives="C=$top/demo/c;D=$cd_dir"
fi

export VORLIX_DRIVES="$drives"
cd "$install_dir"
for program in launcher/vorlix engine/zeb ray/ray; do
  if [ -x "$top/build/$program" ]; then
    case $program in
      launcher/*) exec "$top/build/$program" ;;
      engine/*) echo "The launcher is not built yet: starting zeb alone."; exec "$top/build/$program" ;;
      ray/*) echo "zeb is not built yet: starting the 3D level 93 alone."; exec "$top/build/$program" 93 ;;
    esac
  fi
done
echo "No game program is built yet: showing the virtual PC's test picture (vpcprobe). Hold Esc to end."
exec "$top/build/tools/vpcprobe/vpcprobe" 101h
