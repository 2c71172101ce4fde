# Set-up shared by the scripts, for Debian 12. Source it from bash.
set -euo pipefail

root=$(dirname "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")")
build=${BUILD_DIR:-$root/build}

# Installs what the build needs and the packages given, if any is missing.
install_packages() {
    local package missing=() sudo=()
    for package in g++ make cmake qtbase5-dev fonts-dejavu-core "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -qq --no-install-recommends "${missing[@]}"
}

# Builds one target; further arguments go to CMake's configure step.
build_target() {
    cmake -S "$root" -B "$build" --log-level=WARNING "${@:2}"
    cmake --build "$build" --parallel "$(nproc)" --target "$1"
}
