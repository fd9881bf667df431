#!/usr/bin/env bash
# Builds the scene and template loader's fuzzer with clang++ (libFuzzer, address and
# undefined-behaviour sanitizers) and runs it for SECONDS (default 60) from the seed corpus.
#   fuzz/run.sh 600
# New interesting inputs go to $QUIVER_FUZZ_BUILD/corpus (the seeds in fuzz/corpus stay as
# they are); a crash leaves its input in $QUIVER_FUZZ_BUILD and exits non-zero.
set -euo pipefail
seconds="${1:-60}"
[[ "$seconds" =~ ^[0-9]+$ ]] || { echo "usage: fuzz/run.sh SECONDS" >&2; exit 2; }
here="$(cd "$(dirname "$0")" && pwd)"
repo="$(dirname "$here")"
out="${QUIVER_FUZZ_BUILD:-$repo/build-fuzz}"
cxx="${CXX_FUZZ:-clang++-14}"
command -v "$cxx" >/dev/null || cxx=clang++
mkdir -p "$out/obj" "$out/corpus"

flags=(-std=c++20 -O1 -g -fno-omit-frame-pointer -fsanitize=fuzzer-no-link,address,undefined
       -fno-sanitize-recover=undefined -I"$repo/src" -I"$repo/tests" $(sdl2-config --cflags))
sources=("$repo"/src/platform/core/*.cpp "$repo"/src/platform/scene/*.cpp
         "$repo/tests/platform/scene/test_components.cpp" "$here/scene_fuzz_target.cpp")
objects=()
for src in "${sources[@]}"; do
    obj="$out/obj/$(echo "${src#$repo/}" | tr / _).o"
    if [[ ! -f "$obj" || "$src" -nt "$obj" || -n "$(find "$repo/src/platform/core" "$repo/src/platform/scene" "$repo/tests/platform/scene" "$here" -name '*.h' -newer "$obj" -print -quit)" ]]; then
        echo "compiling ${src#$repo/}"
        "$cxx" "${flags[@]}" -DQUIVER_FUZZ_MAIN -c "$src" -o "$obj" &
        while (( $(jobs -r | wc -l) >= 2 )); do wait -n; done
    fi
    objects+=("$obj")
done
wait
"$cxx" -fsanitize=fuzzer,address,undefined "${objects[@]}" $(sdl2-config --libs) -o "$out/scene_fuzzer"

cd "$out"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
exec ./scene_fuzzer -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
    -dict="$here/scene.dict" corpus "$here/corpus"
