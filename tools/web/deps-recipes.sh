# How each library is configured for the browser: static, no dynamic loading, only what the
# game uses. Sourced by build-deps.sh (which defines cmake_build, $prefix and $cache).

build_sdl2() {
  cmake_build sdl2 "$1" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF \
    -DSDL_THREADS=OFF
}

# FreeType for SDL_ttf: no compressed fonts or PNG glyphs, the game ships one plain TTF.
build_freetype() {
  cmake_build freetype "$1" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}

build_sdl2_ttf() {
  cmake_build sdl2-ttf "$1" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF \
    -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_INSTALL=ON
}

# The game synthesizes its sounds: no decoders beyond plain WAVE.
build_sdl2_mixer() {
  cmake_build sdl2-mixer "$1" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
    -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
    -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF \
    -DSDL2MIXER_WAVE=ON
}

build_box2d() {
  cmake_build box2d "$1" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF \
    -DBOX2D_BUILD_DOCS=OFF
}

build_recast() {
  cmake_build recast "$1" -DRECASTNAVIGATION_DEMO=OFF -DRECASTNAVIGATION_TESTS=OFF \
    -DRECASTNAVIGATION_EXAMPLES=OFF
}

# Its CMake file installs shared libraries only: one object, archived by hand.
build_clipper() {
  local b="$cache/build/polyclipping"
  rm -rf "$b" && mkdir -p "$b" "$prefix/include/polyclipping" "$prefix/lib/pkgconfig"
  em++ -O2 -c "$1/cpp/clipper.cpp" -o "$b/clipper.o"
  emar rcs "$prefix/lib/libpolyclipping.a" "$b/clipper.o"
  cp "$1/cpp/clipper.hpp" "$prefix/include/polyclipping/"
  cat >"$prefix/lib/pkgconfig/polyclipping.pc" <<PC
prefix=$prefix
Name: polyclipping
Description: polygon clipping library
Version: 6.4.2
Libs: -L\${prefix}/lib -lpolyclipping
Cflags: -I\${prefix}/include/polyclipping
PC
}
