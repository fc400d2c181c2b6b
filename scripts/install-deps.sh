#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing Zelnar
# need, and only those still missing, so a second run costs a second.
set -euo pipefail

PACKAGES=(
    # build
    build-essential cmake ninja-build ccache pkg-config
    qt6-base-dev qt6-charts-dev qt6-svg-dev
    libqt6opengl6-dev  # Qt Charts' CMake package asks for Qt OpenGL, which --no-install-recommends leaves out
    firebird-dev firebird3.0-server-core firebird3.0-utils
    libcurl4-openssl-dev libssl-dev libxml2-dev libxmlsec1-dev nlohmann-json3-dev zlib1g-dev
    libp11-kit-dev  # PKCS#11 tokens (A3 certificates)
    libzint-dev libqrencode-dev libxlsxwriter-dev
    libzip-dev  # zip archives of the batch e-mail of issued documents
    libcups2-dev  # printing: a report goes to a CUPS queue as its PDF
    libgtest-dev libgmock-dev libbenchmark-dev
    # run time: the free icon font of the link icons, the text font the themes map to
    fonts-fork-awesome fonts-dejavu-core
    fonts-liberation2  # Arial, Times and Courier metrics for report layouts
    # tests
    xmlsec1 libxml2-utils poppler-utils zbar-tools openssl unzip
    softhsm2  # a software PKCS#11 token for the A3 certificate tests
    firebird3.0-server  # the private loopback server of the server-only database tests
    cups-daemon  # the private print scheduler of the printing-by-name tests
)

missing=()
for p in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    SUDO=""
    [[ $(id -u) -ne 0 ]] && SUDO="sudo"
    $SUDO apt-get update -q
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
