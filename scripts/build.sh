#!/usr/bin/env bash
# Configures (once) and builds everything into build/ (ZELNAR_BUILD_DIR), with
# ZELNAR_CMAKE_ARGS added to the first configuration and ZELNAR_JOBS jobs.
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
cmake --build "$BUILD_DIR" --parallel "${ZELNAR_JOBS:-$(nproc)}"
