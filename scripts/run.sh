#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds zelnar (only the program and what it
# needs; scripts/test.sh builds everything) and starts it. Arguments go to
# zelnar (zelnar USER PASSWORD, or USER - to read the password from standard
# input). ZELNAR_JOBS sets the number of build jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh zelnar
# Without a display (a server, a container) Qt's offscreen platform lets the
# program log in with the credentials given and serve until SIGTERM or SIGINT;
# without credentials it says in one line that nobody can answer the login.
if [[ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
    export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
fi
exec "${ZELNAR_BUILD_DIR:-build}/bin/zelnar" "$@"
