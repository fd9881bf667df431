#!/usr/bin/env bash
# --check reads every data file the game reads: a broken phrase, links, animation or sprite
# file, or a number out of range in one, is an error naming the file.
set -u
quiver=$1
assets=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cp -r "$assets" "$tmp/assets"
a=$tmp/assets
: >"$a/phrases/ru.json"
echo "{" >"$a/settings/links.json"
sed -i '0,/"fps": [0-9.]*/s//"fps": 1180591620717411303424/' "$a/animations/portal.json"
sed -i '0,/"pivot": \[0.5, 0.1\]/s//"pivot": [0.5, 1e308]/' "$a/sprites/hero.json"
out=$("$quiver" --check --assets "$a" 2>&1)
rc=$?
status=0
[ "$rc" = 1 ] || { echo "expected exit 1, got $rc"; status=1; }
for want in "phrases/ru.json: " "settings/links.json: " "animations/portal.json: .*fps" \
            "sprites/hero.json: .*pivot"; do
  grep -Eq -- "$want" <<<"$out" || { echo "no error matching /$want/"; status=1; }
done
[ $status = 0 ] || printf '%s\n' "$out" | tail -20
exit $status
