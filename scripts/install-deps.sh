#!/bin/sh
# Installs the Debian 12 packages that building and testing Tellavine need, only those missing.
# Runs as root (or through sudo when it is available).
set -eu
PACKAGES="g++ cmake ninja-build pkg-config qt6-base-dev qt6-webengine-dev qt6-svg-dev libgif-dev \
libgtest-dev libgmock-dev libbenchmark-dev fonts-liberation2 fonts-dejavu-core desktop-file-utils poppler-utils"
missing=""
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
echo "Installing:$missing" >&2
SUDO=""
[ "$(id -u)" -ne 0 ] && command -v sudo >/dev/null 2>&1 && SUDO=sudo
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $missing >/dev/null
