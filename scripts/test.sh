#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds and runs every test, then runs them again
# built with AddressSanitizer and UndefinedBehaviorSanitizer (ZELNAR_SANITIZERS=0 skips that pass).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
# A test that hangs (a dialog nobody answers) fails after ten minutes instead of holding CI.
ctest --test-dir "${ZELNAR_BUILD_DIR:-build}" --output-on-failure --timeout 600 --parallel "$(nproc)" "$@"
if [[ "${ZELNAR_SANITIZERS:-1}" != 0 ]]; then
    scripts/test-sanitizers.sh --timeout 600 "$@"
fi
