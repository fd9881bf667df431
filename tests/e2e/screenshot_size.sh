#!/usr/bin/env bash
# screenshot_size.sh QUIVER FILE.png WIDTH HEIGHT [OPTIONS...]: --window-size W x H makes a
# headless picture of that size (the PNG header says so).
set -eu
quiver=$1
png=$2
width=$3
height=$4
shift 4
rm -f "$png"
"$quiver" --headless --frames 30 --prefs "$png.prefs.txt" --window-size "${width}x${height}" "$@" \
  --screenshot "$png" > /dev/null 2>&1
size=$(od -An -tu1 -j16 -N8 "$png" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
[ "$size" = "$width $height" ] || { echo "picture is $size, expected $width $height"; exit 1; }
