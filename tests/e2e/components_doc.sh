#!/bin/sh
# The designer's reference in docs/ is the program's own output: regenerate it after a
# component or a field declaration changes.
quiver="$1"
doc="$2"
out=$(mktemp)
trap 'rm -f "$out"' EXIT
"$quiver" --components >"$out" || { echo "quiver --components failed"; exit 1; }
if ! diff -u "$doc" "$out"; then
    echo "docs/components.md differs from the program: run"
    echo "  build/quiver --components > docs/components.md"
    exit 1
fi
