# Shared by the scripts in this folder; not run by itself.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Everything that the host and the plug-ins link, load or show, and what the one build folder
# needs to be configured.
build_packages=(
    g++ cmake ninja-build pkgconf
    qtbase5-dev libqt5sql5-odbc unixodbc-dev libzip-dev libpugixml-dev
    fonts-liberation fonts-wqy-microhei
)

# install_missing <package>...
install_missing() {
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# build <preset> [<target>]
build() {
    (cd "$root" && cmake --preset "$1" --log-level=WARNING >/dev/null &&
        cmake --build --preset "$1" --target "${2:-all}")
}
