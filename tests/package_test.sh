#!/usr/bin/env bash
# Installs clipdemo into a scratch prefix and builds its Debian package, then checks what a
# desktop gets: the program with its manual page and licence, a valid menu entry, the icon at
# its sizes and valid AppStream metadata under one application id; and a package whose
# dependencies came from the binary, built hardened, that lintian --pedantic passes.
set -u
build=$(realpath "${1:?build directory}")
id=${2:?application id}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
passed=0 failed=0
ok() { echo "ok: $1"; passed=$((passed + 1)); }
fail() { echo "FAIL: $1"; failed=$((failed + 1)); }
expect() { if eval "$2"; then ok "$1"; else fail "$1"; fi; }

icon_sizes=(16 32 48 64 128 256)
files=(bin/clipdemo share/man/man1/clipdemo.1.gz bin/cliptrace share/man/man1/cliptrace.1.gz
       share/doc/clipdemo/copyright
       "share/applications/$id.desktop" "share/icons/hicolor/scalable/apps/$id.svg"
       "share/metainfo/$id.metainfo.xml"
       share/man/ru/man1/clipdemo.1.gz share/man/ru/man1/cliptrace.1.gz
       share/locale/ru/LC_MESSAGES/clipdemo.mo)
for s in "${icon_sizes[@]}"; do files+=("share/icons/hicolor/${s}x$s/apps/$id.png"); done

# appstreamcli's pedantic hints that are accepted, with why (appstream 0.16.1):
# cid-contains-uppercase-letter: the id keeps its established capital (as in org.gnome.Maps);
# renaming it would orphan the menu entry and icon of every installed copy.
accepted_appstream='cid-contains-uppercase-letter'

validate() { # root, label: checks the installed tree under root/usr
  local usr=$1/usr f s out
  for f in "${files[@]}"; do expect "$2: $f installed" "[ -f '$usr/$f' ]"; done
  local rc hints
  out=$(desktop-file-validate "$usr/share/applications/$id.desktop" 2>&1)
  rc=$?
  expect "$2: desktop entry valid, not a hint: ${out:-none}" "[ $rc -eq 0 ] && [ -z \"\$out\" ]"
  out=$(appstreamcli validate --no-net --pedantic "$usr/share/metainfo/$id.metainfo.xml" 2>&1)
  rc=$?
  hints=$(grep -E '^[EWIP]: ' <<<"$out" | grep -v -E "$accepted_appstream" || true)
  expect "$2: metainfo valid, pedantic, no hint: ${hints:-none}" "[ $rc -eq 0 ] && [ -z \"\$hints\" ]"
  expect "$2: the entry starts clipdemo with the program's icon" \
    "grep -qx 'Exec=clipdemo' '$usr/share/applications/$id.desktop' &&
     grep -qx 'Icon=$id' '$usr/share/applications/$id.desktop'"
  expect "$2: metainfo names the same id and entry, and the licence" \
    "grep -q '<id>$id</id>' '$usr/share/metainfo/$id.metainfo.xml' &&
     grep -q '<launchable type=\"desktop-id\">$id.desktop</launchable>' '$usr/share/metainfo/$id.metainfo.xml' &&
     grep -q '<project_license>MIT</project_license>' '$usr/share/metainfo/$id.metainfo.xml'"
  expect "$2: the icon is an SVG" "grep -q '<svg' '$usr/share/icons/hicolor/scalable/apps/$id.svg'"
  for s in "${icon_sizes[@]}"; do
    expect "$2: the ${s}x$s icon is a $s x $s PNG" \
      "file -b '$usr/share/icons/hicolor/${s}x$s/apps/$id.png' | grep -q 'PNG image data, $s x $s,'"
  done
  # Every program installed, cliptrace too where it is built, comes with its manual page.
  for f in "$usr"/bin/*; do
    expect "$2: $(basename "$f") has a manual page" "[ -f '$usr/share/man/man1/$(basename "$f").1.gz' ]"
  done
  # In Russian: man -L ru finds the Russian pages, and the installed cliptrace its catalog.
  for f in clipdemo cliptrace; do
    expect "$2: man -L ru finds the Russian page of $f" \
      "[ \"\$(MANPATH='$usr/share/man' man -L ru -w $f)\" = '$usr/share/man/ru/man1/$f.1.gz' ]"
  done
  expect "$2: the Russian page of cliptrace reads Russian" \
    "MANPATH='$usr/share/man' LC_ALL=C.UTF-8 MANWIDTH=80 man -L ru -P cat cliptrace 2>/dev/null | grep -q 'КОДЫ ОБЛАСТЕЙ'"
  expect "$2: the installed cliptrace speaks Russian under LANG=ru_RU.UTF-8" \
    "env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=ru_RU.UTF-8 '$usr/bin/cliptrace' --help | head -n 1 | grep -q '^Использование: cliptrace'"
  expect "$2: the copyright file is machine-readable and names the MIT (Expat) licence" \
    "head -n 1 '$usr/share/doc/clipdemo/copyright' | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' &&
     grep -qx 'License: Expat' '$usr/share/doc/clipdemo/copyright'"
}

cmake --install "$build" --prefix "$scratch/install/usr" >/dev/null
validate "$scratch/install" "cmake --install"
expect "cmake --install: the Debian changelog only goes into the .deb" \
  "[ ! -e '$scratch/install/usr/share/doc/clipdemo/changelog.Debian.gz' ]"

if (cd "$scratch" && cpack --config "$build/CPackConfig.cmake" -B "$scratch/deb" >"$scratch/cpack.log" 2>&1); then
  deb=$(ls "$scratch"/deb/*.deb)
  ok "cpack built $(basename "$deb")"
  depends=$(dpkg-deb -f "$deb" Depends)
  echo "   Depends: $depends"
  for d in libc6 libstdc++6 libqt6widgets6 libqt6gui6 libqt6core6 fonts-dejavu-core qt6-qpa-plugins qt6-base-abi; do
    expect "package depends on $d" "grep -q '$d' <<<\"\$depends\""
  done
  dpkg-deb -x "$deb" "$scratch/root"
  validate "$scratch/root" "the .deb"
  doc=$scratch/root/usr/share/doc/clipdemo
  expect "the .deb: its changelog's latest entry is the package's version" \
    "[ \"\$(gzip -dc '$doc/changelog.Debian.gz' | dpkg-parsechangelog -l - -S Version)\" = \"\$(dpkg-deb -f '$deb' Version)\" ]"
  # lintian checks these too, but only where it finds something to complain about.
  program=$scratch/root/usr/bin/clipdemo
  expect "the .deb: the program binds every symbol at start and has read-only relocations" \
    "readelf -d '$program' | grep -q 'BIND_NOW' && readelf -lW '$program' | grep -q 'GNU_RELRO'"
  expect "the .deb: the program calls the fortified C library and a stack protector" \
    "readelf --dyn-syms -W '$program' | grep -q '__[a-z]*_chk@' &&
     readelf --dyn-syms -W '$program' | grep -q '__stack_chk_fail@'"
  # lintian --pedantic: no error and no warning. Its overrides come with the package
  # (data/debian/lintian-overrides, each with its reason); info and pedantic tags are shown.
  lintian_out=$(lintian --pedantic --display-info "$deb" 2>/dev/null)
  lintian_rc=$?
  [ -n "$lintian_out" ] && printf '   %s\n' "$lintian_out"
  expect "lintian $(lintian --version | cut -d' ' -f2): no error, no warning" \
    "[ $lintian_rc -eq 0 ] && ! grep -q -E '^[EW]: ' <<<\"\$lintian_out\""
else
  fail "cpack: $(tail -n 5 "$scratch/cpack.log")"
fi
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
