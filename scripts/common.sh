# Shared by the scripts beside it: installs what is missing and builds. Source it; it moves to the
# project's root.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

build_packages=(g++ cmake ninja-build qt6-base-dev qt6-qpa-plugins libgl-dev libgtest-dev libgmock-dev
    libutf8proc-dev libxxhash-dev unicode-data fonts-liberation)
screen_packages=(xvfb xauth openbox xdotool)

# install_packages <Debian package>...
install_packages() {
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        echo "This is no Debian system; it needs the equivalents of: $*" >&2
        return
    fi
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure <preset>
configure() {
    local options=()
    [[ -z ${CI:-} ]] || options=(-DWORKBENCH_WERROR=ON)
    cmake --preset "$1" --log-level=WARNING "${options[@]}" >/dev/null
}

# build <preset> [<target>]
build() {
    configure "$1"
    cmake --build --preset "$1" --target "${2:-all}"
}

# Prints the project's own C++ files, each ended by a NUL.
source_files() {
    find . -path ./build -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0
}
