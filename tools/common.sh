# What ./play and ./test share. Source it; it defines functions and sets $root.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Installs the Debian packages that the given lists name and the machine lacks.
install_packages() {
    local package missing=() as_root=()
    for package in $(grep -hv '^#' "$@"); do
        dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ! command -v apt-get >/dev/null; then
        echo "No apt-get here; trusting that this system has its own forms of: ${missing[*]}" >&2
        return 0
    fi
    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    # Some other repository being out of reach must not stop us; the install fails by itself if ours is.
    "${as_root[@]}" apt-get update -qq || true
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER [TARGET...]: configures the preset's folder the first time, and builds it.
build() {
    local preset=$1 folder=$root/$2
    shift 2
    [[ -f $folder/build.ninja ]] || cmake -S "$root" --preset "$preset"
    cmake --build "$folder" --target "${@:-all}"
}
