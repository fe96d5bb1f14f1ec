#!/usr/bin/env bash
# Installs what is missing, builds the benchmarks in build-bench/ and prints their tables.
# Arguments go to every benchmark (for example --benchmark_filter=Post).
source "$(dirname "$0")/tools/common.sh"

build_dir="$CORVANE_ROOT/build-bench"
corvane_install_packages
corvane_build "$build_dir" -DCMAKE_BUILD_TYPE=Release -DCORVANE_BUILD_BENCH=ON -DBUILD_TESTING=OFF
for benchmark in "$build_dir"/bench/*_bench; do
    echo "== $(basename "$benchmark")"
    "$benchmark" "$@"
done
