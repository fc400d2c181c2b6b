#!/usr/bin/env bash
# Configures (once) and builds into build/: every target, or only those named
# (scripts/build.sh zelnar). ZELNAR_JOBS sets the number of parallel jobs
# (default: the number of processors).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${ZELNAR_BUILD_DIR:-build}
# Paths relative to the checkout in ccache's keys, so another clone of the
# same sources (a CI run, a second work tree) reuses the cached objects.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-true}
if [[ ! -f "$BUILD_DIR/build.ninja" ]]; then
    cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
TARGETS=()
for t in "$@"; do
    TARGETS+=(--target "$t")
done
cmake --build "$BUILD_DIR" --parallel "${ZELNAR_JOBS:-$(nproc)}" "${TARGETS[@]}"
