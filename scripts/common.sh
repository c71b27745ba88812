# Shared by run.sh and test.sh: Debian packages and the build.

PAROLINO_PACKAGES=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-declarative-dev qt6-multimedia-dev qt6-svg-dev
    qml6-module-qtqml qml6-module-qtqml-workerscript qml6-module-qtquick qml6-module-qtquick-window
    qml6-module-qtquick-templates qml6-module-qtquick-controls qml6-module-qtquick-layouts
    qml6-module-qttest qml6-module-qt5compat-graphicaleffects
    gstreamer1.0-plugins-base gstreamer1.0-plugins-good libgstreamer1.0-dev libpulse-dev
    pulseaudio pulseaudio-utils
    fonts-league-spartan fonts-quicksand fonts-comic-neue fonts-liberation2 fonts-open-sans
    espeak-ng lame
)

# Installs what is missing, quietly when everything is there.
install_packages() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# Ninja keeps a build with nothing changed at no work (the Makefile generator
# regenerates the QML caches at every build). A folder configured with another
# generator is moved aside, not reused.
use_ninja_folder() {
    local dir="$1"
    local cache="$dir/CMakeCache.txt"
    [ -f "$cache" ] || return 0
    grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja$' "$cache" && return 0
    local aside="$dir.old-$(date +%Y%m%d-%H%M%S)"
    echo "Moving $dir (not a Ninja build) aside to $aside"
    mv "$dir" "$aside"
}

# configure_and_build BUILD_DIR BUILD_TYPE [TARGET...]
configure_and_build() {
    local dir="$1" type="$2"
    shift 2
    use_ninja_folder "$dir"
    # Once configured, the build itself re-runs CMake when a CMake file changes.
    if [ ! -f "$dir/build.ninja" ] || ! grep -q "^CMAKE_BUILD_TYPE:STRING=$type\$" "$dir/CMakeCache.txt"; then
        cmake -S "$ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" >/dev/null
    fi
    local targets=()
    local t
    for t in "$@"; do targets+=(--target "$t"); done
    cmake --build "$dir" -j "$(nproc)" "${targets[@]}"
}
