#!/usr/bin/env bash
# Fails when a tracked C++ file differs from .clang-format; prints the files to fix.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || { echo "clang-format not found"; exit 1; }
bad=0
while IFS= read -r f; do
    [ -f "$f" ] || continue
    if ! clang-format --style=file "$f" | cmp -s - "$f"; then
        echo "not formatted: $f (run: clang-format -i $f)"
        bad=1
    fi
done < <(git ls-files -co --exclude-standard '*.cpp' '*.h')
exit $bad
