# Shared by the scripts in this folder; sourced, not run.

set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

linux_packages=(
    ccache cmake g++ ninja-build patch pkg-config
    juce-modules-source juce-tools
    libasound2-dev libfreetype-dev libjpeg-dev libpng-dev zlib1g-dev
    libx11-dev libxcomposite-dev libxcursor-dev libxext-dev libxinerama-dev libxrandr-dev libxrender-dev
    libbenchmark-dev libgmock-dev libgtest-dev libxsimd-dev
    fonts-dejavu-core fonts-dejavu-extra xauth xvfb
)

windows_packages=(
    g++-mingw-w64-x86-64-posix libz-mingw-w64-dev libstb-dev googletest
    wine wine64 libgl1 libglx-mesa0 libgl1-mesa-dri
)

# Installs those of the given Debian packages that are missing.
install_packages() {
    local package missing=() as_root=()

    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done

    ((${#missing[@]})) || return 0
    ((EUID == 0)) || as_root=(sudo)

    echo "Installing ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET...] configures and builds into build/PRESET. It prints only when that fails.
build() {
    local preset=$1 folder=$root/build/$1
    shift
    mkdir -p "$folder"

    # One job to a core: the compiler needs up to 2 GB for JUCE's largest files.
    {
        cmake -S "$root" --preset "$preset" &&
            cmake --build "$folder" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" ${1:+--target "$@"}
    } >"$folder/build.log" 2>&1 || {
        grep -v '^\[[0-9]*/[0-9]*\]' "$folder/build.log" | tail -n 200 >&2
        echo "The $preset build failed; the whole output is in $folder/build.log." >&2
        return 1
    }
}

# Runs a command on a display of its own, large enough for the editor's greatest size.
with_display() {
    xvfb-run --auto-servernum --server-args='-screen 0 2560x1440x24 -noreset' "$@"
}
