#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing clipdemo need,
# only those that are missing. Uses sudo only when not already root.
set -euo pipefail

packages=(
  build-essential cmake ninja-build clang libclang-rt-14-dev clang-format clang-tidy
  qt6-base-dev qt6-base-private-dev qt6-qpa-plugins fonts-dejavu-core
  libgtest-dev libgmock-dev googletest libbenchmark-dev libopencv-imgproc-dev
  xvfb openbox xdotool x11-apps x11-utils wmctrl imagemagick python3
  desktop-file-utils appstream dpkg-dev file time bc lintian librsvg2-bin python3-jsonschema
  gettext locales man-db nlohmann-json3-dev
)
# The end-to-end tests read where the desktop put a window's controls over the accessibility
# bus: a session bus, AT-SPI and its Python binding.
packages+=(dbus-daemon at-spi2-core python3-pyatspi)
# The page: Emscripten (its optimiser needs acorn), the font it ships and the tool that cuts it
# down, and Debian's Chromium driven over DevTools for the browser tests and benchmark.
web=(cmake ninja-build emscripten node-acorn fonts-dejavu-core python3-fonttools python3-brotli gettext nlohmann-json3-dev)
web_tests=(chromium python3-websocket)
packages+=("${web[@]}" "${web_tests[@]}")
if [ "${1:-}" = "--run-only" ]; then
  # Also what the .deb route needs: rsvg-convert renders the icon's fixed sizes, and cpack reads
  # the binary's libraries with file and dpkg-shlibdeps (build-essential brings dpkg-dev).
  packages=(build-essential cmake ninja-build qt6-base-dev qt6-base-private-dev qt6-qpa-plugins
            fonts-dejavu-core librsvg2-bin file gettext nlohmann-json3-dev)
fi
if [ "${1:-}" = "--web" ]; then
  packages=("${web[@]}" python3)
fi

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$p")
done

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The Russian translations are tested under LANG=ru_RU.UTF-8, which glibc only honours once
# the locale is generated; a fresh Debian has none but C.UTF-8.
if [ -z "${1:-}" ] && ! locale -a 2>/dev/null | grep -qix 'ru_RU.utf8'; then
  echo "Generating the ru_RU.UTF-8 locale"
  "${sudo[@]}" sed -i 's/^# *\(ru_RU.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^ru_RU.UTF-8 UTF-8' /etc/locale.gen || echo 'ru_RU.UTF-8 UTF-8' | "${sudo[@]}" tee -a /etc/locale.gen >/dev/null
  "${sudo[@]}" locale-gen >/dev/null
fi
