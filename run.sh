#!/usr/bin/env bash
# Installs what is missing, builds and starts the client.
source "$(dirname "$0")/tools/common.sh"

# A new data directory is handed the demo's configuration: the client's own
# template with the pages "EditFunction" offers in Chinese only (the
# face-capture report, the target-capture alarm page and the frequently
# appeared person page) chosen, so the demo shows them in every language.
# It is handed over as an import hands a configuration over, in a folder of
# its own made whole before it takes its name; the client takes it at its
# first start.
seed_demo_configuration() {
    local data_dir="${CORVANE_DATA_DIR:-${XDG_DATA_HOME:-$HOME/.local/share}/Corvane}"
    [[ -e "$data_dir/Setup.xml" || -e "$data_dir/maintain/handover" ]] && return 0
    local gathering="$data_dir/maintain/handover.gathering"
    rm -rf "$gathering"
    (umask 077 && mkdir -p "$gathering")
    (umask 077 && sed 's|^</ClientConfig>|    <ConfigKey31><Value>true</Value></ConfigKey31>\n    <ConfigKey62><Value>true</Value></ConfigKey62>\n    <ConfigKey77><Value>true</Value></ConfigKey77>\n</ClientConfig>|' \
        "$CORVANE_ROOT/build/maintain/Setup.xml.benchmark" > "$gathering/Setup.xml")
    mv -T "$gathering" "$data_dir/maintain/handover"
}

corvane_install_packages
corvane_build "$CORVANE_ROOT/build" -DCMAKE_BUILD_TYPE=Release
seed_demo_configuration
exec "$CORVANE_ROOT/build/corvane" "$@"
