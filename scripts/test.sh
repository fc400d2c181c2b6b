#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds and runs every test, then runs them again
# built with AddressSanitizer and UndefinedBehaviorSanitizer (ZELNAR_SANITIZERS=0 skips that pass).
# Prints the duration of each phase at the end.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/fases.sh
fase install scripts/install-deps.sh
fase build scripts/build.sh
# A test that hangs (a dialog nobody answers) fails after ten minutes instead of holding CI.
fase tests ctest --test-dir "${ZELNAR_BUILD_DIR:-build}" --output-on-failure --timeout 600 \
    --parallel "${ZELNAR_JOBS:-$(nproc)}" "$@"
if [[ "${ZELNAR_SANITIZERS:-1}" != 0 ]]; then
    scripts/test-sanitizers.sh --timeout 600 "$@"
fi
