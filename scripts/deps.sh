#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the tests and the demo need (run as root).
set -euo pipefail
packages=(g++ make cmake ninja-build pkg-config ccache python3 openssl
  qt6-base-dev qt6-base-private-dev qt6-pdf-dev qcoro-qt6-dev qtkeychain-qt6-dev libssl-dev zlib1g-dev
  libgtest-dev libbenchmark-dev curl
  xvfb xauth x11-apps imagemagick gnome-keyring libsecret-tools dbus at-spi2-core openbox
  ghostscript poppler-utils fonts-dejavu-core clang-14 libfuzzer-14-dev libclang-rt-14-dev
  lld proj-bin cgi-mapserver libsimdjson-dev libfontconfig-dev libx11-dev libxtst-dev python3-h2)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
