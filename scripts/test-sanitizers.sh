#!/usr/bin/env bash
# Builds the sources with AddressSanitizer and UndefinedBehaviorSanitizer into a second folder
# and runs the tests there: memory faults, undefined behaviour and leaks of our own fail them.
# Extra arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/fases.sh
fase "sanitizer build" env ZELNAR_BUILD_DIR="${ZELNAR_SANITIZER_BUILD_DIR:-build-sanitizers}" \
    ZELNAR_CMAKE_ARGS="-DZELNAR_SANITIZERS=ON" scripts/build.sh

supp="$PWD/scripts/sanitizers/lsan.supp"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0:strict_init_order=1:check_initialization_order=1}
# use_tls=0: this toolchain's LeakSanitizer crashes reading the thread-local blocks of libraries
# loaded late (Qt plugins); what only thread-local storage points at is then reported, hence the
# GLib line in the suppressions.
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$supp:print_suppressions=0:use_tls=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# scripts/test.sh hands its tests' own temporary folder in ZELNAR_TEST_TMPDIR.
fase "sanitizer tests" env ${ZELNAR_TEST_TMPDIR:+TMPDIR="$ZELNAR_TEST_TMPDIR"} ctest --test-dir "${ZELNAR_SANITIZER_BUILD_DIR:-build-sanitizers}" --output-on-failure \
    --parallel "${ZELNAR_JOBS:-$(nproc)}" "$@"
