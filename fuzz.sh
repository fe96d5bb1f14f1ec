#!/usr/bin/env bash
# Installs what is missing, builds the fuzz targets with clang and libFuzzer in
# build-fuzz/ and fuzzes one of them, or each in turn, for the given seconds.
#   ./fuzz.sh                     every target, 60 seconds each
#   ./fuzz.sh CSVImportFuzz 300   one target for five minutes
# Each target starts from a scratch copy of its seeds (fuzz/corpus/<target>/);
# what the run found goes to a folder named at the end. A fault found prints
# the path of its reproducer, and the script then ends with status 1.
source "$(dirname "$0")/tools/common.sh"

build_dir="$CORVANE_ROOT/build-fuzz"
target="${1:-}"
seconds="${2:-60}"

mapfile -t targets < <(cd "$CORVANE_ROOT/fuzz" && ls -- *Fuzz.cpp | sed 's/\.cpp$//')
if [[ -n "$target" ]]; then
    if [[ ! " ${targets[*]} " == *" $target "* ]]; then
        echo "No fuzz target $target; there are: ${targets[*]}" >&2
        exit 2
    fi
    targets=("$target")
fi

corvane_install_packages "$CORVANE_ROOT/debian-packages.txt" "$CORVANE_ROOT/debian-packages-fuzz.txt"
# clang warns of things gcc does not: the gcc build keeps the tree free of warnings.
cmake -S "$CORVANE_ROOT" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCORVANE_FUZZ=ON -DCORVANE_WERROR=OFF -DBUILD_TESTING=OFF
cmake --build "$build_dir" --parallel "$(nproc)" --target fuzz_targets

run_dir="$build_dir/runs/$(date +%Y%m%d-%H%M%S)"
# As for ./test.sh --asan: the system's log4cxx deletes its rolling policy
# through a base of another size when the logging shuts down.
export ASAN_OPTIONS="new_delete_type_mismatch=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$CORVANE_ROOT/tools/lsan.supp"

# The targets that decode pictures from outside. Within the cap a decoding
# takes at most 192 MiB, the decoder's own buffers included; asking
# for more in one allocation is a finding at once, however far the input
# would have gone.
picture_targets=" PictureDecodeFuzz ImportArchiveMembersFuzz FaceContrastAlarmFactoryFuzz "
picture_malloc_limit_mb=257

# fuzz_one <target>: fuzzes it from a copy of its seeds; false when it found a fault.
fuzz_one() {
    local name="$1"
    local corpus="$run_dir/corpus/$name"
    local findings="$run_dir/findings/$name"
    mkdir -p "$corpus" "$findings"
    cp -R "$CORVANE_ROOT/fuzz/corpus/$name/." "$corpus/"
    local limits=()
    [[ "$picture_targets" == *" $name "* ]] && limits=(-malloc_limit_mb="$picture_malloc_limit_mb")
    echo "== $name, $seconds s ${limits[*]}"
    local status=0
    "$build_dir/fuzz/$name" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 "${limits[@]}" \
        -artifact_prefix="$findings/" "$corpus" || status=$?
    local reproducer
    for reproducer in "$findings"/*; do
        [[ -e "$reproducer" ]] || continue
        echo "Reproducer of $name: $reproducer"
        status=1
    done
    return "$status"
}

failed=()
for name in "${targets[@]}"; do
    fuzz_one "$name" || failed+=("$name")
done

echo "Corpora and findings of this run: $run_dir"
if [[ ${#failed[@]} -gt 0 ]]; then
    echo "Faults found by: ${failed[*]}. Replay one with build-fuzz/fuzz/<target> <reproducer>;" \
         "keep it in fuzz/reproducers/<target>/." >&2
    exit 1
fi
