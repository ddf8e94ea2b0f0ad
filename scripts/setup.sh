#!/usr/bin/env bash
# Installs what building, running and testing need, when it is missing; safe to run again.
set -euo pipefail

packages=(
  cmake g++ make pkg-config git
  clang libclang-rt-14-dev
  googletest libgtest-dev libgmock-dev
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev
  libfontconfig-dev fonts-dejavu-core fonts-liberation2 xfonts-base
  zlib1g-dev libisal-dev
  unixodbc unixodbc-dev odbc-mdbtools mdbtools
  xvfb xauth
  nodejs npm
  mariadb-server mariadb-client php-cli php-mysql
  mariadb-plugin-spider galera-4 rsync
  chromium
  zip unzip
)

missing=()
for p in "${packages[@]}"; do
  # A Node.js that brings its own npm (as NodeSource's does) conflicts with Debian's npm package.
  [ "$p" = npm ] && command -v npm >/dev/null && continue
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# The module's connection string names the Access driver the way the host platform does;
# the package's own registration does it, as installing the package would.
driver_name='Microsoft Access Driver (*.mdb)'
if ! odbcinst -q -d 2>/dev/null | grep -qF "[$driver_name]"; then
  sh "$(dirname "$0")/../packaging/deb/postinst" configure
fi
