#!/usr/bin/env bash
# What the last build and test run cost, so a change can show what it adds.
#   tools/build-cost.sh [build dir]       (default: build/)
# Compile CPU comes from the build's ninja log (the last time each output was
# built, so a ccache hit counts as what it took); test time from the last ctest
# run's log, summed per label.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${1:-$root/build}"
ninja_log="$build_dir/.ninja_log"
ctest_log="$build_dir/Testing/Temporary/LastTest.log"

[[ -f "$ninja_log" ]] || { echo "No ninja log in $build_dir: build first." >&2; exit 1; }

# Each step's latest run: "seconds output". A step with several outputs logs
# a line for each, all with its start, end and command hash: it counts once.
# Outputs the build no longer has are left out.
latest_builds() {
    ninja -C "$build_dir" -t targets all | sed 's/: [^:]*$//' |
    awk -F'\t' 'FILENAME == "-" { current[$0] = 1; next }
        FNR > 1 && ($4 in current) { run[$4] = $1 FS $2 FS $5 }
        END {
            for (o in run) {
                if (run[o] in step && o ~ /^\//) continue
                step[run[o]] = o
            }
            for (r in step) { split(r, f, FS); printf "%.2f %s\n", (f[2] - f[1]) / 1000, step[r] }
        }' - "$ninja_log"
}

# The kind of step and the area it belongs to, from the output's path.
classify() {
    awk '{
        out = $2; kind = "link"
        if (out ~ /\.(o|gch)$/) kind = "compile"
        else if (out ~ /_autogen\/|autogen\/timestamp$|cmake\.verify_globs$/) kind = "generate"
        area = out
        sub(/\/.*/, "", area)
        if (out ~ /^tests\/CMakeFiles\/[^\/]+\.dir\//) {
            target = out; sub(/^tests\/CMakeFiles\//, "", target); sub(/\.dir\/.*/, "", target)
            area = "tests/" target
        }
        if (kind != "compile") area = kind
        print $1, area, out
    }'
}

echo "== Compile and link CPU by area (seconds)"
latest_builds | classify | awk '{ total[$2] += $1; count[$2]++; all += $1 }
    END { for (a in total) printf "%9.1f  %4d steps  %s\n", total[a], count[a], a; printf "%9.1f  in all\n", all }' |
    sort -rn

echo
echo "== The ten slowest objects (seconds)"
latest_builds | classify | awk '$2 != "link" && $2 != "generate" { print $1, $3 }' | sort -rn | awk 'NR <= 10' |
    awk '{ printf "%9.1f  %s\n", $1, $2 }'

echo
if [[ ! -f "$ctest_log" ]]; then
    echo "No ctest log in $build_dir: run the tests first."
    exit 0
fi
echo "== Test time by label, last ctest run (seconds summed over processes)"
# Labels come from ctest's own listing ("Labels: x" just before each test's
# name), times from the run's log. Listing rewrites that log, so it is kept
# aside meanwhile.
kept_log="$(mktemp)"
cp "$ctest_log" "$kept_log"
labels="$(ctest --test-dir "$build_dir" -N -V 2>/dev/null |
    awk '/^Labels: / { label = $2 } /^ +Test +#[0-9]+: / { print $3, label; label = "" }')"
mv "$kept_log" "$ctest_log"
awk -v labels="$labels" '
    BEGIN { n = split(labels, rows, "\n"); for (i = 1; i <= n; i++) { split(rows[i], f, " "); label[f[1]] = f[2] } }
    /^[0-9]+\/[0-9]+ Test: / { test = $3 }
    /^Test time = / { l = (test in label) ? label[test] : "(none)"; sum[l] += $4; count[l]++; all += $4 }
    END { for (l in sum) printf "%9.1f  %4d tests  %s\n", sum[l], count[l], l; printf "%9.1f  in all\n", all }' "$ctest_log" |
    sort -rn
