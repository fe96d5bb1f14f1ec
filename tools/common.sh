# Shared by run.sh, test.sh and bench.sh: install what is missing, then configure and build.
set -euo pipefail

CORVANE_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# corvane_install_packages [list...]: installs the Debian packages of the
# lists (debian-packages.txt when none is named) that are not installed yet.
corvane_install_packages() {
    local lists=("$@")
    [[ ${#lists[@]} -eq 0 ]] && lists=("$CORVANE_ROOT/debian-packages.txt")
    local missing=()
    local package
    while read -r package; do
        [[ -z "$package" || "$package" == \#* ]] && continue
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
    done < <(cat "${lists[@]}")
    [[ ${#missing[@]} -eq 0 ]] && return 0

    echo "Installing: ${missing[*]}"
    local apt=(apt-get)
    [[ $(id -u) -ne 0 ]] && apt=(sudo apt-get)
    "${apt[@]}" update -qq
    DEBIAN_FRONTEND=noninteractive "${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}"
}

# corvane_build <build dir> [cmake options...]: configures once, then builds.
corvane_build() {
    local build_dir="$1"
    shift
    cmake -S "$CORVANE_ROOT" -B "$build_dir" -G Ninja "$@"
    cmake --build "$build_dir" --parallel "$(nproc)"
}
