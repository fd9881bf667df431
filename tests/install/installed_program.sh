#!/usr/bin/env bash
# Installs the build into a temporary prefix, then runs the installed program's --check and a
# headless frame from there, without --assets.
set -eu
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" > "$prefix/install.log"
for f in bin/quiver share/quiver/assets/scene_list.json share/applications/quiver.desktop \
  share/icons/hicolor/scalable/apps/quiver.svg; do
  [ -e "$prefix/$f" ] || { echo "not installed: $f"; exit 1; }
done
grep -q '^Exec=quiver$' "$prefix/share/applications/quiver.desktop"
cd "$prefix"
bin/quiver --check > check.log 2>&1 || { cat check.log; exit 1; }
grep -q "assets from $prefix/share/quiver/assets" check.log || { cat check.log; exit 1; }
bin/quiver --headless --frames 1 --prefs "$prefix/prefs.txt" --screenshot "$prefix/frame.png" \
  > frame.log 2>&1 || { cat frame.log; exit 1; }
grep -q "assets from $prefix/share/quiver/assets" frame.log
grep -q 'stopped after 1 frames' frame.log
[ -s frame.png ]
echo "installed program ran from $prefix"
