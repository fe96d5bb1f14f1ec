#!/usr/bin/env bash
# Kills an import of a configuration, and the client's next start, at random
# moments, and checks after each that the start following it holds either the
# importing client's own configuration or the archive's whole, never a mix,
# and leaves no work file behind. Not run by ctest.
#
#   tools/handover-kills.sh [tries]     (30 of each by default; needs build/)
#
# Two data directories, A and C, each registered by the built client with an
# administrator of the same name and password, are given groups (Entity) and
# joystick keys (System) of their own under the same IDs. A is exported and
# imported into C with the System menu's operations (the disabled
# HandOverDriver test of controller_tests runs them in a process of their
# own); the starts are the built client's own, headless, answering its
# dialogs through its test script.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build"
client="$build/corvane"
driver="$build/tests/controller_tests"
tries="${1:-30}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

write_script() {  # file, "register" or "login"
    local key=CUserRegisterWnd fields='"m_pEditUserName": "admin", "pPassword": "Corvane2024!", "pVerPassword": "Corvane2024!"'
    if [[ "$2" == login ]]; then
        key=CUserLoginWnd
        fields='"pUserComboBox": "admin", "pPassword": "Corvane2024!"'
    fi
    local box='{"key": "CorvaGUIToolkit::CWarningDlg", "result": 1}'
    cat >"$1" <<EOF
{"journal": "$1.journal", "splashPauseMs": 0, "closeMainWindowAfterMs": 0,
 "dialogs": [{"key": "$key", "result": 0, "confirm": true, "fields": {$fields}}, $box, $box, $box, $box]}
EOF
}
write_script "$work/register.json" register
write_script "$work/login.json" login

# The commands, each one process (env executes the program in its place), so
# that a kill reaches the program itself.
client_command() {  # data directory, script
    command=(env QT_QPA_PLATFORM=offscreen CORVANE_DATA_DIR="$1" CORVANE_SITE_FILE="$build/DemoSite.json"
             CORVANE_TEST_SCRIPT="$2" "$client")
}

driver_command() {  # data directory, mode, archive
    command=(env QT_QPA_PLATFORM=offscreen CORVANE_DATA_DIR="$1" CORVANE_DRIVER_MODE="$2"
             CORVANE_DRIVER_ARCHIVE="$3" "$driver" --gtest_also_run_disabled_tests --gtest_filter='HandOverDriver.*')
}

run_client() {  # data directory, script
    client_command "$1" "$2"
    timeout 120 "${command[@]}" >/dev/null 2>&1 || true
}

run_driver() {  # data directory, mode, archive
    driver_command "$1" "$2" "$3"
    "${command[@]}" >/dev/null 2>&1
}

# The configuration a data directory holds: its groups (Entity) and its
# joystick keys (System).
holds() {
    python3 - "$1" <<'EOF'
import sqlite3, sys
d = sys.argv[1]
groups = ",".join(r[0] for r in sqlite3.connect(d + "/Entity").execute("SELECT Name FROM Grouping ORDER BY ID"))
days = ",".join(str(r[0]) for r in sqlite3.connect(d + "/System").execute("SELECT KeyType FROM Joystick"))
print(groups + "/" + days)
EOF
}

give() {  # data directory, group, joystick key
    sqlite3 "$1/Entity" "DELETE FROM Grouping; INSERT INTO Grouping (ID, Name) VALUES (1, '$2');"
    sqlite3 "$1/System" "DELETE FROM Joystick; INSERT INTO Joystick (KeyType, OperationType) VALUES ($3, $3);"
}

leftovers() {
    find "$1" \( -name '*.handover-new*' -o -name 'handover.gathering' -o -name 'handover.checking' \
        -o -name 'handover.taking' -o -name 'handover.journal' -o -name '*.converting*' \) -print | wc -l
}

millis() { date +%s%3N; }

mkdir -p "$work/a" "$work/c0"
run_client "$work/a" "$work/register.json"
run_client "$work/c0" "$work/register.json"
give "$work/a" "A site" 9
give "$work/c0" "C lobby" 3
readonly own="C lobby/3" archived="A site/9"
[[ "$(holds "$work/c0")" == "$own" && "$(holds "$work/a")" == "$archived" ]] || { echo "set-up failed"; exit 1; }
run_driver "$work/a" export "$work/a.zip"

# How long an import and a start take, to kill them anywhere within.
cp -a "$work/c0" "$work/c1"
t0=$(millis); run_driver "$work/c1" import "$work/a.zip"; t1=$(millis)
import_ms=$((t1 - t0 + 1))
cp -a "$work/c1" "$work/pending"
t0=$(millis); run_client "$work/c1" "$work/login.json"; t1=$(millis)
start_ms=$((t1 - t0 + 1))
[[ "$(holds "$work/c1")" == "$archived" ]] || { echo "the import is not taken: $(holds "$work/c1")"; exit 1; }
echo "an import takes ${import_ms} ms, a start ${start_ms} ms"

# Runs the command in the background and kills it after a random time within limit ms.
kill_within() {  # limit
    local ms=$(((RANDOM * 32768 + RANDOM) % $1))
    "${command[@]}" >/dev/null 2>&1 &
    local pid=$!
    sleep "$(printf '%d.%03d' $((ms / 1000)) $((ms % 1000)))"
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

declare -A outcomes=()
tally() {  # phase, data directory
    local held left
    held="$(holds "$2")"
    left="$(leftovers "$2")"
    case "$held" in
        "$own") outcomes["$1 own"]=$((${outcomes["$1 own"]:-0} + 1)) ;;
        "$archived") outcomes["$1 archive"]=$((${outcomes["$1 archive"]:-0} + 1)) ;;
        *) outcomes["$1 MIX"]=$((${outcomes["$1 MIX"]:-0} + 1)); echo "$1: a mix: $held" ;;
    esac
    [[ "$left" == 0 ]] || { outcomes["$1 leftovers"]=$((${outcomes["$1 leftovers"]:-0} + 1)); echo "$1: $left work files left"; }
}

for ((i = 0; i < tries; ++i)); do
    rm -rf "$work/c"; cp -a "$work/c0" "$work/c"
    driver_command "$work/c" import "$work/a.zip"
    kill_within "$import_ms"
    run_client "$work/c" "$work/login.json"
    tally import "$work/c"
done

for ((i = 0; i < tries; ++i)); do
    rm -rf "$work/c"; cp -a "$work/pending" "$work/c"
    client_command "$work/c" "$work/login.json"
    kill_within "$start_ms"
    run_client "$work/c" "$work/login.json"
    tally start "$work/c"
done

for key in "${!outcomes[@]}"; do
    echo "$key: ${outcomes[$key]}"
done | sort
[[ -z "${outcomes[import MIX]:-}${outcomes[start MIX]:-}${outcomes[import leftovers]:-}${outcomes[start leftovers]:-}" ]]
