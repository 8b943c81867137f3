#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need.
# Idempotent: asks dpkg-query first and only calls apt-get when something is missing.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libbenchmark-dev
  qt6-base-dev qt6-image-formats-plugins qt6-translations-l10n qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  libjpeg62-turbo-dev libtiff-dev libgif-dev libraw-dev
  libexiv2-dev libturbojpeg0-dev libzstd-dev
  libheif-dev liblcms2-dev
  imagemagick libimage-exiftool-perl poppler-utils libtiff-tools
  libvips-tools hyperfine libraw-bin
  xdg-utils fontconfig fonts-dejavu-core fonts-liberation2
  desktop-file-utils
)

missing=()
for p in "${PACKAGES[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=()
if [[ $(id -u) -ne 0 ]]; then SUDO=(sudo -n); fi
export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" apt-get update -qq
"${SUDO[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
