# Installs the Debian packages the build, the tests and the demo need, when any is missing.
# Sourced by test.sh and play.sh.
VORLIX_PACKAGES=(
  cmake make g++ pkg-config clang
  libsdl2-dev libsdl2-mixer-dev libx11-dev
  libavformat-dev libavcodec-dev libavutil-dev libswresample-dev
  libpng-dev libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool x11-utils
)

vorlix_ensure_packages() {
  local missing=() p
  for p in "${VORLIX_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
