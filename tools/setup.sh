# Shared by ./play and ./check, which set $root to the project's folder first.

# Installs the packages of packages.txt that this machine lacks.
install_missing_packages() {
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        echo "This is not a Debian system: the libraries in packages.txt have to be installed by hand." >&2
        return 0
    fi

    local package missing=()
    for package in $(sed 's/#.*//' "$root/packages.txt"); do
        [[ $(dpkg-query -W -f='${db:Status-Status} ' "$package" 2>/dev/null) =~ (^| )installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    local as_root=()
    if ((EUID == 0)); then
        echo "Installing: ${missing[*]}"
    elif command -v sudo >/dev/null; then
        echo "Installing through sudo, which may ask for your password: ${missing[*]}"
        as_root=(sudo)
    else
        echo "Packages are missing and there is no sudo. As root, run: apt-get install ${missing[*]}" >&2
        return 1
    fi
    "${as_root[@]}" apt-get update -qq || echo "Not every package list could be refreshed; trying all the same." >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# How many compilers or tests to run at once: $JOBS, else one for each core that has a gigabyte of memory to go with it.
job_count() {
    local cores gigabytes
    cores=$(nproc)
    gigabytes=$(awk '/^MemTotal:/ { print int($2 / 1048576) + 1 }' /proc/meminfo)
    echo "${JOBS:-$((cores < gigabytes ? cores : gigabytes))}"
}

# build PRESET [OPTIONS OF cmake --build]
build() {
    (cd "$root" && cmake --preset "$1" >/dev/null && cmake --build --preset "$1" -j "$(job_count)" "${@:2}")
}
