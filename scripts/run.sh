#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds and starts zelnar.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
exec "${ZELNAR_BUILD_DIR:-build}/bin/zelnar" "$@"
