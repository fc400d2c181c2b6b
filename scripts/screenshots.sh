#!/usr/bin/env bash
# Makes the pictures of docs/img again: builds the program's test program and runs the one case
# that starts zelnar offscreen on a new database with sample rows and saves its main screens
# (login, main window, customer, product, order, invoice, receivables, report viewer, DANFE), and
# the case that imports a supplier's NF-e (its entry, missing-CFOP and candidate products screens).
# The test command runs the same case into a temporary folder; this one writes into docs/img.
set -euo pipefail
cd "$(dirname "$0")/.."
raiz=$PWD
scripts/install-deps.sh
scripts/build.sh app_tests
mkdir -p docs/img
cd "${ZELNAR_BUILD_DIR:-build}/app/tests"
QT_QPA_PLATFORM=offscreen ZELNAR_SCREENSHOTS_DIR="$raiz/docs/img" \
    ./app_tests --gtest_filter='TelasDaDocumentacao.*:ImportacaoXmlPeloOperador.*'
ls -l "$raiz"/docs/img/*.png
