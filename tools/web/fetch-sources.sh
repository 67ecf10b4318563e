#!/usr/bin/env bash
# Fetches the Debian source packages the web build compiles, into build/web-deps/src/, through a
# private apt configuration under build/web-deps/apt/: the system's own registry, its deb-src form,
# with lists and cache of its own, so nothing on the system changes. apt checks every file against
# the registry's signed index.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
deps=$root/build/web-deps
apt=$deps/apt
packages=(libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer zlib libpng1.6 sqlite3 freetype)

mkdir -p "$apt/sources.list.d" "$apt/lists/partial" "$apt/cache/archives/partial" "$apt/preferences.d" "$deps/src"
# The system's registries as source registries.
: > "$apt/sources.list"
for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$file" ] && sed -n 's/^deb \(.*\)$/deb-src \1/p' "$file" >> "$apt/sources.list"
done
rm -f "$apt/sources.list.d/"*.sources
for file in /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] && sed 's/^Types:.*$/Types: deb-src/' "$file" > "$apt/sources.list.d/$(basename "$file")"
done
cat > "$apt/apt.conf" <<CONF
Dir::Etc::sourcelist "$apt/sources.list";
Dir::Etc::sourceparts "$apt/sources.list.d";
Dir::Etc::preferencesparts "$apt/preferences.d";
Dir::State::lists "$apt/lists";
Dir::Cache "$apt/cache";
APT::Sandbox::User "root";
CONF
export APT_CONFIG=$apt/apt.conf
if [ ! -f "$apt/updated" ]; then
    apt-get update -q >/dev/null
    touch "$apt/updated"
fi
cd "$deps/src"
for package in "${packages[@]}"; do
    if [ ! -f "$package.fetched" ]; then
        # The newest version first; where its pool does not serve sources, the release's own.
        apt-get source -q "$package" >/dev/null 2>&1 ||
            apt-get source -q -t "$(. /etc/os-release && echo "$VERSION_CODENAME")" "$package" >/dev/null
        touch "$package.fetched"
    fi
done
