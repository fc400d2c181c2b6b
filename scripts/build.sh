#!/usr/bin/env bash
# Configures (once) and builds into build/: every target, or only those named
# (scripts/build.sh zelnar). ZELNAR_JOBS sets the number of parallel jobs
# (default: the number of processors); ZELNAR_CMAKE_ARGS is added to the first configuration.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${ZELNAR_BUILD_DIR:-build}
# Paths relative to the checkout in ccache's keys, so another clone of the
# same sources (a CI run, a second work tree) reuses the cached objects.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-true}
# Room for the normal and the sanitizer build together, so neither evicts the other.
export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-12G}
if [[ ! -f "$BUILD_DIR/build.ninja" ]]; then
    # shellcheck disable=SC2086
    cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${ZELNAR_CMAKE_ARGS:-}
fi
TARGETS=()
for t in "$@"; do
    TARGETS+=(--target "$t")
done
cmake --build "$BUILD_DIR" --parallel "${ZELNAR_JOBS:-$(nproc)}" "${TARGETS[@]}"
