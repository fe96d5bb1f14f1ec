#!/usr/bin/env bash
# Installs what is missing, builds and runs every test.
#   ./test.sh          plain build in build/
#   ./test.sh --asan   AddressSanitizer and UndefinedBehaviorSanitizer, in build-asan/
#   ./test.sh --tsan   ThreadSanitizer, in build-tsan/
# Further arguments go to ctest (for example -R MessageLoop).
source "$(dirname "$0")/tools/common.sh"

build_dir="$CORVANE_ROOT/build"
# The plain build also builds the benchmarks, so that none of them goes
# unbuilt, and ctest runs each briefly (label "bench").
options=(-DCMAKE_BUILD_TYPE=Release -DCORVANE_BUILD_BENCH=ON)
case "${1:-}" in
    --asan)
        shift
        build_dir="$CORVANE_ROOT/build-asan"
        options=(-DCMAKE_BUILD_TYPE=Debug -DCORVANE_SANITIZE=address)
        # The system's log4cxx deletes its rolling policy through a base of
        # another size when the logging shuts down; that check is off so the
        # runs of the real client get past their last log line. Allocations
        # keep their whole stacks, through Qt's own frames, for the leak
        # suppressions to match.
        export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:new_delete_type_mismatch=0:fast_unwind_on_malloc=0"
        export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
        export LSAN_OPTIONS="suppressions=$CORVANE_ROOT/tools/lsan.supp"
        ;;
    --tsan)
        shift
        build_dir="$CORVANE_ROOT/build-tsan"
        options=(-DCMAKE_BUILD_TYPE=Debug -DCORVANE_SANITIZE=thread)
        # Each thread remembers four times the default of its past accesses,
        # so that the earlier access of a report keeps its stack (about a
        # hundred megabytes more per test process): the suppressions match
        # either stack. The copies, allocations and frees that Qt and the
        # other uninstrumented libraries make through the C library are not
        # checked (their locks still order the threads): those libraries
        # order their own data under locks and atomics TSan cannot see, such
        # as the posted-event queue every queued signal passes through, so
        # such accesses were reported against each other with no frame of
        # the client on either stack. The client's own accesses, and Qt's
        # inline code built into it, are checked as before.
        export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:history_size=4:ignore_noninstrumented_modules=1:suppressions=$CORVANE_ROOT/tools/tsan.supp"
        ;;
esac

corvane_install_packages
corvane_build "$build_dir" "${options[@]}"
ctest --test-dir "$build_dir" --output-on-failure --parallel "$(nproc)" "$@"
