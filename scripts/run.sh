#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds and starts zelnar.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
# Without a display (a server, a container) Qt's offscreen platform lets the
# program start and report instead of aborting.
if [[ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
    export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
fi
exec "${ZELNAR_BUILD_DIR:-build}/bin/zelnar" "$@"
