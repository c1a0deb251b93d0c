#!/bin/sh
# Installs what building and testing Quorvane needs on Debian, when it is missing.
set -e
PKGS="cmake g++ make ninja-build pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev libxcb1-dev
      libgtest-dev libgmock-dev fonts-liberation2 fonts-dejavu-core
      qt6-qpa-plugins clang libclang-rt-14-dev clang-format poppler-utils
      xvfb xauth openbox xdotool x11-utils imagemagick python3"
missing=""
for p in $PKGS; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO=sudo
echo "Installing:$missing"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $missing
