#!/usr/bin/env bash
# Builds the libraries of the web build with emscripten from their Debian source packages
# (tools/web/fetch-sources.sh) into build/web-deps/prefix/. Each library is built once: a stamp
# in build/web-deps/stamps/ says it is done.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
deps=$root/build/web-deps
src=$deps/src
prefix=$deps/prefix
stamps=$deps/stamps
jobs=$(nproc)
mkdir -p "$prefix" "$stamps" "$deps/work"

"$root/tools/web/fetch-sources.sh"

# The one tree of each source package.
tree() { ls -d "$src/$1"-*/ | head -1; }

# Builds a CMake project once: NAME SOURCE-DIR [CMAKE ARGS...]
cmake_once() {
    local name=$1 source=$2
    shift 2
    # The stamp holds the options it was built with: other options build it again.
    [ -f "$stamps/$name" ] && [ "$(cat "$stamps/$name")" = "$*" ] && return 0
    echo "web-deps: $name" >&2
    rm -rf "$deps/work/$name"
    emcmake cmake -S "$source" -B "$deps/work/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
        -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=OFF "$@" >"$deps/work/$name.log" 2>&1
    cmake --build "$deps/work/$name" -j "$jobs" >>"$deps/work/$name.log" 2>&1
    cmake --install "$deps/work/$name" >>"$deps/work/$name.log" 2>&1
    echo "$*" >"$stamps/$name"
}

# zlib's own configure (its CMake file wants Windows resources the Debian tree leaves out); it
# builds in its tree, so in a copy.
if [ ! -f "$stamps/zlib" ]; then
    echo "web-deps: zlib" >&2
    rm -rf "$deps/work/zlib" && cp -r "$(tree zlib)" "$deps/work/zlib"
    (cd "$deps/work/zlib" && emconfigure ./configure --static --prefix="$prefix" >"$deps/work/zlib.log" 2>&1 &&
        emmake make -j "$jobs" install >>"$deps/work/zlib.log" 2>&1)
    touch "$stamps/zlib"
fi

cmake_once libpng "$(tree libpng1.6)" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
    -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include" -DPNG_HARDWARE_OPTIMIZATIONS=OFF

# FreeType reads compressed fonts through the zlib above (else it compiles a copy of its own in).
cmake_once freetype "$(tree freetype)" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_BROTLI=ON -DFT_REQUIRE_ZLIB=ON -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"

cmake_once sdl2 "$(tree libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_TESTS=OFF

cmake_once sdl2_image "$(tree libsdl2-image)" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
    -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=OFF \
    -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_BMP=OFF \
    -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF \
    -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF

cmake_once sdl2_ttf "$(tree libsdl2-ttf)" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_HARFBUZZ=OFF

cmake_once sdl2_mixer "$(tree libsdl2-mixer)" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
    -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_WAVE=ON -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF \
    -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=STB \
    -DSDL2MIXER_WAVPACK=OFF

# SQLite: its one-file form is generated from the source tree by its own native build, then
# compiled for the web. A page has one thread and keeps its file in the browser's storage, which
# has no shared memory for a write-ahead log: the log is left out and the journal is a plain file.
if [ ! -f "$stamps/sqlite" ]; then
    echo "web-deps: sqlite" >&2
    sqlite=$(tree sqlite3)
    work=$deps/work/sqlite
    rm -rf "$work" && mkdir -p "$work"
    (cd "$work" && "$sqlite/configure" --disable-tcl >"$work.log" 2>&1 && make sqlite3.c >>"$work.log" 2>&1)
    emcc -O2 -c "$work/sqlite3.c" -o "$work/sqlite3.o" -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_WAL \
        -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_MEMSTATUS=0
    emar rcs "$prefix/lib/libsqlite3.a" "$work/sqlite3.o"
    cp "$work/sqlite3.h" "$work/sqlite3ext.h" "$prefix/include/"
    touch "$stamps/sqlite"
fi

# nlohmann-json is headers only: the system's own copy, placed where the web compiler looks.
if [ ! -f "$stamps/nlohmann" ]; then
    rm -rf "$prefix/include/nlohmann"
    cp -r /usr/include/nlohmann "$prefix/include/"
    touch "$stamps/nlohmann"
fi
