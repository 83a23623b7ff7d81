# Sourced by scripts/play and scripts/test: installs the Debian packages
# named in its arguments that are not installed yet (apt-get update first,
# and only when something is missing, so a second run is fast).
ensure_packages() {
  local missing=()
  local pkg
  for pkg in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$pkg")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# What building the game needs.
BUILD_PACKAGES=(g++ cmake ninja-build gzip console-setup-linux
  freeglut3-dev libglew-dev libglu1-mesa-dev libgl-dev libx11-dev
  libgtest-dev libbenchmark-dev libpng-dev)
# What running it needs besides: the error dialog and a GL driver.
RUN_PACKAGES=(x11-utils libgl1-mesa-dri)
# What the tests need besides: format check, a virtual display, keys and screenshots.
TEST_PACKAGES=(clang-format xvfb xauth xdotool imagemagick)
