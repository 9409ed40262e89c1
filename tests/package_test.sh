#!/usr/bin/env bash
# Installs clipdemo into a scratch prefix and builds its Debian package, then checks what a
# desktop gets: the program, a valid menu entry, the icon and valid AppStream metadata under one
# application id, and a package whose dependencies came from the binary.
set -u
build=${1:?build directory}
id=${2:?application id}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
passed=0 failed=0
ok() { echo "ok: $1"; passed=$((passed + 1)); }
fail() { echo "FAIL: $1"; failed=$((failed + 1)); }
expect() { if eval "$2"; then ok "$1"; else fail "$1"; fi; }

files=(bin/clipdemo "share/applications/$id.desktop" "share/icons/hicolor/scalable/apps/$id.svg"
       "share/metainfo/$id.metainfo.xml")

validate() { # root: checks the installed tree under root/usr
  local usr=$1/usr f
  for f in "${files[@]}"; do expect "$2: $f installed" "[ -f '$usr/$f' ]"; done
  expect "$2: desktop entry valid" "desktop-file-validate '$usr/share/applications/$id.desktop'"
  expect "$2: metainfo valid" \
    "appstreamcli validate --no-net '$usr/share/metainfo/$id.metainfo.xml' >/dev/null"
  expect "$2: the entry starts clipdemo with the program's icon" \
    "grep -qx 'Exec=clipdemo' '$usr/share/applications/$id.desktop' &&
     grep -qx 'Icon=$id' '$usr/share/applications/$id.desktop'"
  expect "$2: metainfo names the same id and entry" \
    "grep -q '<id>$id</id>' '$usr/share/metainfo/$id.metainfo.xml' &&
     grep -q '<launchable type=\"desktop-id\">$id.desktop</launchable>' '$usr/share/metainfo/$id.metainfo.xml'"
  expect "$2: the icon is an SVG" "grep -q '<svg' '$usr/share/icons/hicolor/scalable/apps/$id.svg'"
}

cmake --install "$build" --prefix "$scratch/install/usr" >/dev/null
validate "$scratch/install" "cmake --install"

if (cd "$scratch" && cpack --config "$build/CPackConfig.cmake" -B "$scratch/deb" >"$scratch/cpack.log" 2>&1); then
  deb=$(ls "$scratch"/deb/*.deb)
  ok "cpack built $(basename "$deb")"
  depends=$(dpkg-deb -f "$deb" Depends)
  echo "   Depends: $depends"
  for d in libc6 libstdc++6 libqt6widgets6 libqt6gui6 libqt6core6 fonts-dejavu-core qt6-qpa-plugins; do
    expect "package depends on $d" "grep -q '$d' <<<\"\$depends\""
  done
  dpkg-deb -x "$deb" "$scratch/root"
  validate "$scratch/root" "the .deb"
else
  fail "cpack: $(tail -n 5 "$scratch/cpack.log")"
fi
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
