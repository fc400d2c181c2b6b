#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds and runs every test, then runs them again
# built with AddressSanitizer and UndefinedBehaviorSanitizer (ZELNAR_SANITIZERS=0 skips that pass).
# Prints the duration of each phase at the end.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/fases.sh
fase install scripts/install-deps.sh
fase build scripts/build.sh
# The tests get a temporary folder of their own (their TMPDIR), empty when they start: a test
# must write only into folders it makes and removes, so whatever is left there at the end is a
# fault and fails the run; what other processes put in the shared folder meanwhile is not theirs.
temporarios=$(mktemp -d "${TMPDIR:-/tmp}/zelnar-testes-XXXXXX")
# Others may pass through it (not list it): the tests' print scheduler runs its backend as an
# unprivileged user, inside a folder the tests open to it.
chmod 711 "$temporarios"
# Qt keeps its run-time files under TMPDIR when the session names no folder for them.
execucao=
if [[ -z "${XDG_RUNTIME_DIR:-}" ]]; then
    execucao=$(mktemp -d "${TMPDIR:-/tmp}/zelnar-execucao-XXXXXX")
    export XDG_RUNTIME_DIR=$execucao
fi
trap 'rc=$?; rm -rf "$temporarios" ${execucao:+"$execucao"}; (exit $rc); if declare -F resumo_fases >/dev/null; then resumo_fases; fi' EXIT
# A test that hangs (a dialog nobody answers) fails after ten minutes instead of holding CI.
fase tests env TMPDIR="$temporarios" ctest --test-dir "${ZELNAR_BUILD_DIR:-build}" --output-on-failure \
    --timeout 600 --parallel "${ZELNAR_JOBS:-$(nproc)}" "$@"
if [[ "${ZELNAR_SANITIZERS:-1}" != 0 ]]; then
    ZELNAR_TEST_TMPDIR="$temporarios" scripts/test-sanitizers.sh --timeout 600 "$@"
fi
conferir_temporarios() {
    local sobras
    sobras=$(find "$temporarios" -mindepth 1 -maxdepth 1 -printf '%f\n' | sort)
    if [[ -n "$sobras" ]]; then
        echo "The tests left these in their temporary folder (a test removes what it writes):"
        sed 's/^/   /' <<<"$sobras"
        return 1
    fi
    echo "The temporary folder is as the tests found it."
}
fase "temporary folder" conferir_temporarios
