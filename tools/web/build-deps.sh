#!/usr/bin/env bash
# Builds the libraries the game links for WebAssembly, from Debian's source packages at the
# versions the desktop build uses, once, into a cache folder that outlives build-web/.
#   tools/web/build-deps.sh [CACHE]   (default: $QUIVER_WEB_CACHE or ~/.cache/quiver-web)
# Prints the install prefix on its last line.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
cache="${1:-${QUIVER_WEB_CACHE:-$HOME/.cache/quiver-web}}"
prefix="$cache/prefix"
mkdir -p "$cache/src" "$cache/build" "$prefix"
jobs="${JOBS:-8}"
# Debian's emscripten runs its JavaScript tools with node modules from Debian's folder.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
export PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig"

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"

# Each recipe (deps-recipes.sh) and the desktop package whose source and version it builds.
packages=(
  "sdl2 libsdl2-dev"
  "freetype libfreetype-dev"
  "sdl2_ttf libsdl2-ttf-dev"
  "sdl2_mixer libsdl2-mixer-dev"
  "box2d libbox2d-dev"
  "recast librecast-dev"
  "clipper libpolyclipping-dev"
)

need_tools() {
  local missing=()
  for p in emscripten dpkg-dev; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# A deb-src entry mirroring the system's own Debian entries, added once.
ensure_source_entry() {
  local list=/etc/apt/sources.list.d/quiver-deb-src.sources
  [ -f "$list" ] && return
  local suite
  suite="$(. /etc/os-release && echo "$VERSION_CODENAME")"
  $sudo tee "$list" >/dev/null <<SRC
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: $suite $suite-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: $suite-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
  $sudo apt-get update -qq
}

version_of() { dpkg-query -W -f='${source:Version}' "$1"; }
source_of() { dpkg-query -W -f='${source:Package}' "$1"; }

# Debian's newest source of a package, from a private apt state in the cache: used only when
# the archive no longer serves the desktop version's files.
fetch_newest() {
  local source="$1" dest="$2" state="$cache/apt"
  mkdir -p "$state/lists/partial"
  echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian unstable main" \
    >"$state/sources.list"
  local opts=(-o "Dir::Etc::SourceList=$state/sources.list" -o Dir::Etc::SourceParts=/dev/null
    -o "Dir::State::Lists=$state/lists")
  [ -n "$(ls "$state/lists" 2>/dev/null | grep -v partial)" ] || apt-get "${opts[@]}" update -qq
  (cd "$dest" && apt-get "${opts[@]}" source --download-only -qq "$source" >/dev/null 2>&1) || true
  local orig debian
  orig="$(ls "$dest"/*.orig.tar.* 2>/dev/null | grep -v '\.asc$' | head -1)"
  debian="$(ls "$dest"/*.debian.tar.* 2>/dev/null | head -1)"
  [ -n "$orig" ] || { echo "web deps: Debian serves no source of $source" >&2; return 1; }
  mkdir -p "$dest/unpacked"
  tar -xf "$orig" -C "$dest/unpacked" --strip-components=1
  if [ -n "$debian" ]; then
    tar -xf "$debian" -C "$dest/unpacked"
    if [ -f "$dest/unpacked/debian/patches/series" ]; then
      grep -v '^#' "$dest/unpacked/debian/patches/series" | while read -r patch _; do
        [ -n "$patch" ] && patch -s -p1 -d "$dest/unpacked" <"$dest/unpacked/debian/patches/$patch"
      done
    fi
  fi
  echo "web deps: $source: the archive no longer serves $3; using $(basename "$orig")" >&2
}

# Unpacks SOURCE=VERSION under src/ and prints the folder.
fetch() {
  local source="$1" version="$2" dir="$cache/src/$1-$2"
  if [ ! -d "$dir" ]; then
    ensure_source_entry
    local tmp="$cache/src/tmp-$source"
    rm -rf "$tmp" && mkdir -p "$tmp"
    if (cd "$tmp" && apt-get source -qq "$source=$version" >/dev/null 2>&1); then
      mv "$(find "$tmp" -mindepth 1 -maxdepth 1 -type d | head -1)" "$dir"
    else
      rm -rf "$tmp" && mkdir -p "$tmp"
      fetch_newest "$source" "$tmp" "$version"
      mv "$tmp/unpacked" "$dir"
    fi
    rm -rf "$tmp"
  fi
  echo "$dir"
}

# emcmake cmake with the cache's prefix as the only place to find things.
cmake_build() {
  local name="$1" srcdir="$2"
  shift 2
  local bdir="$cache/build/$name"
  rm -rf "$bdir"
  emcmake cmake -S "$srcdir" -B "$bdir" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_C_FLAGS="-O2" -DCMAKE_CXX_FLAGS="-O2" "$@" >"$bdir.log" 2>&1 ||
    { tail -30 "$bdir.log"; return 1; }
  cmake --build "$bdir" -j "$jobs" >>"$bdir.log" 2>&1 || { tail -30 "$bdir.log"; return 1; }
  cmake --install "$bdir" >>"$bdir.log" 2>&1 || { tail -30 "$bdir.log"; return 1; }
}

. "$here/deps-recipes.sh"

need_tools
start=$(date +%s)
for entry in "${packages[@]}"; do
  read -r recipe dev <<<"$entry"
  source="$(source_of "$dev")"
  version="$(version_of "$dev")"
  stamp="$prefix/.built-$source-$version"
  [ -f "$stamp" ] && continue
  echo "web deps: building $source $version" >&2
  dir="$(fetch "$source" "$version")"
  # emcc now and then fails to start under a heavily loaded machine: one more try.
  "build_$recipe" "$dir" || { echo "web deps: $source failed; trying once more" >&2; "build_$recipe" "$dir"; }
  touch "$stamp"
done
echo "web deps: ready in $(($(date +%s) - start)) s" >&2
echo "$prefix"
