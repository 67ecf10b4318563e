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

# The compiler fills its cache of the C library's headers and code on its first use; a library's
# configure that is that first use finds headers missing (SDL's lost signal.h and its quit
# handling with it). A program that uses them is built first, so every configure finds them.
prime=$deps/work/prime
mkdir -p "$prime"
printf '#include <signal.h>\n#include <stdio.h>\nint main(void) { signal(SIGINT, SIG_DFL); puts("ok"); return 0; }\n' >"$prime/prime.c"
emcc -O2 "$prime/prime.c" -o "$prime/prime.js" >"$prime/log" 2>&1 || { cat "$prime/log" >&2; exit 1; }

# A page downloads the code at every first visit: the libraries are built small, and their code
# joins the game's in one optimisation at the link (the game's own build links with -flto).
small="-Oz -flto -DNDEBUG"

# Builds a CMake project once: NAME SOURCE-DIR [CMAKE ARGS...]
cmake_once() {
    local name=$1 source=$2
    shift 2
    # The stamp holds the options it was built with: other options build it again.
    [ -f "$stamps/$name" ] && [ "$(cat "$stamps/$name")" = "$small $*" ] && return 0
    echo "web-deps: $name" >&2
    rm -rf "$deps/work/$name"
    emcmake cmake -S "$source" -B "$deps/work/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_C_FLAGS_RELEASE="$small" -DCMAKE_CXX_FLAGS_RELEASE="$small" \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
        -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=OFF "$@" >"$deps/work/$name.log" 2>&1
    cmake --build "$deps/work/$name" -j "$jobs" >>"$deps/work/$name.log" 2>&1
    cmake --install "$deps/work/$name" >>"$deps/work/$name.log" 2>&1
    echo "$small $*" >"$stamps/$name"
}

# zlib's own configure (its CMake file wants Windows resources the Debian tree leaves out); it
# builds in its tree, so in a copy.
if [ ! -f "$stamps/zlib" ] || [ "$(cat "$stamps/zlib")" != "$small" ]; then
    echo "web-deps: zlib" >&2
    rm -rf "$deps/work/zlib" && cp -r "$(tree zlib)" "$deps/work/zlib"
    (cd "$deps/work/zlib" && CFLAGS="$small" emconfigure ./configure --static --prefix="$prefix" >"$deps/work/zlib.log" 2>&1 &&
        emmake make -j "$jobs" install >>"$deps/work/zlib.log" 2>&1)
    echo "$small" >"$stamps/zlib"
fi

cmake_once libpng "$(tree libpng1.6)" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
    -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include" -DPNG_HARDWARE_OPTIMIZATIONS=OFF

# FreeType with the modules the game's fonts need only (tools/web/ftmodule.h), in a copy of its
# tree; it reads compressed fonts through the zlib above (else it compiles a copy of its own in).
freetype=$deps/work/freetype-source
modules=$root/tools/web/ftmodule.h
if ! cmp -s "$modules" "$freetype/include/freetype/config/ftmodule.h"; then
    rm -rf "$freetype" && cp -r "$(tree freetype)" "$freetype"
    cp "$modules" "$freetype/include/freetype/config/ftmodule.h"
fi
cmake_once freetype "$freetype" -DKENMORA_MODULES="$(sha256sum <"$modules" | cut -c1-12)" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_BROTLI=ON -DFT_REQUIRE_ZLIB=ON -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"

# SDL without what a page never uses: haptics, sensors, power, HID devices, desktop OpenGL (a page
# draws with WebGL, else with the software renderer) and the dummy and disk drivers.
cmake_once sdl2 "$(tree libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_TESTS=OFF \
    -DSDL_HAPTIC=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF -DSDL_HIDAPI=OFF -DSDL_VIRTUAL_JOYSTICK=OFF \
    -DSDL_OPENGL=OFF -DSDL_DISKAUDIO=OFF -DSDL_DUMMYAUDIO=OFF -DSDL_DUMMYVIDEO=OFF -DSDL_OFFSCREEN=OFF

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
# compiled for the web, small. A page has one thread and keeps its file in the browser's storage,
# which has no shared memory for a write-ahead log: the log is left out and the journal is a plain
# file. What the game never calls is left out too (the options SQLite documents as safe for its
# one-file form); the stamp holds the options it was built with.
sqlite_flags="-Oz -flto -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_WAL -DSQLITE_OMIT_LOAD_EXTENSION \
    -DSQLITE_DEFAULT_MEMSTATUS=0 -DSQLITE_DQS=0 -DSQLITE_OMIT_DEPRECATED -DSQLITE_OMIT_SHARED_CACHE \
    -DSQLITE_OMIT_PROGRESS_CALLBACK -DSQLITE_OMIT_DECLTYPE -DSQLITE_LIKE_DOESNT_MATCH_BLOBS \
    -DSQLITE_MAX_EXPR_DEPTH=0 -DSQLITE_OMIT_JSON -DSQLITE_OMIT_UTF16 -DSQLITE_OMIT_COMPLETE \
    -DSQLITE_OMIT_GET_TABLE -DSQLITE_OMIT_TCL_VARIABLE -DSQLITE_OMIT_TRACE -DSQLITE_OMIT_DATETIME_FUNCS \
    -DSQLITE_OMIT_EXPLAIN -DSQLITE_OMIT_AUTHORIZATION"
if [ ! -f "$stamps/sqlite" ] || [ "$(cat "$stamps/sqlite")" != "$sqlite_flags" ]; then
    echo "web-deps: sqlite" >&2
    sqlite=$(tree sqlite3)
    work=$deps/work/sqlite
    rm -rf "$work" && mkdir -p "$work"
    (cd "$work" && "$sqlite/configure" --disable-tcl >"$work.log" 2>&1 && make sqlite3.c >>"$work.log" 2>&1)
    # shellcheck disable=SC2086
    emcc $sqlite_flags -c "$work/sqlite3.c" -o "$work/sqlite3.o"
    rm -f "$prefix/lib/libsqlite3.a"
    emar rcs "$prefix/lib/libsqlite3.a" "$work/sqlite3.o"
    cp "$work/sqlite3.h" "$work/sqlite3ext.h" "$prefix/include/"
    echo "$sqlite_flags" >"$stamps/sqlite"
fi

# nlohmann-json is headers only: the system's own copy, placed where the web compiler looks.
if [ ! -f "$stamps/nlohmann" ]; then
    rm -rf "$prefix/include/nlohmann"
    cp -r /usr/include/nlohmann "$prefix/include/"
    touch "$stamps/nlohmann"
fi
