# Installs the Debian packages the build needs when they are missing. Sourced by ./run and ./test.

KENMORA_BUILD_PACKAGES=(g++ cmake ninja-build pkg-config libsqlite3-dev nlohmann-json3-dev zlib1g-dev libx11-dev libvorbis-dev
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev)
KENMORA_TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth libgl1-mesa-dri python3
    desktop-file-utils appstream xdotool x11-utils openbox)
# What playing adds: notify-send, through which `kenmora --deliver-reminders` shows the reminders.
KENMORA_PLAY_PACKAGES=(libnotify-bin)
KENMORA_FUZZ_PACKAGES=(clang libclang-rt-14-dev)
# The web build: the compiler, what unpacks and generates the libraries' sources; its test drives
# Chromium through playwright-core from npm.
KENMORA_WEB_PACKAGES=(emscripten dpkg-dev tcl ninja-build cmake pkg-config nlohmann-json3-dev)
KENMORA_WEB_TEST_PACKAGES=(chromium)

ensure_packages() {
    local missing=() package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    local apt=()
    if [ "$(id -u)" -eq 0 ]; then
        apt=(apt-get)
    elif command -v sudo >/dev/null 2>&1; then
        apt=(sudo apt-get)
    else
        echo "kenmora: please install these Debian packages: ${missing[*]}" >&2
        exit 1
    fi
    echo "kenmora: installing ${missing[*]}" >&2
    export DEBIAN_FRONTEND=noninteractive
    if ! "${apt[@]}" install -y -q "${missing[@]}" >/dev/null; then
        "${apt[@]}" update -q >/dev/null
        "${apt[@]}" install -y -q "${missing[@]}" >/dev/null || {
            echo "kenmora: could not install ${missing[*]}" >&2
            exit 1
        }
    fi
}
