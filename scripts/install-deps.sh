#!/usr/bin/env bash
# Installs, from Debian's archive, every package TavemCad needs to build, test and run.
# Idempotent: packages already present are skipped, so a second run costs a few seconds.
set -euo pipefail

PACKAGES=(
  # toolchain
  build-essential cmake ninja-build ccache pkg-config
  # the linker the fast build uses (the plain build takes the default one)
  lld
  # Qt 6 (the program and Updater)
  qt6-base-dev qt6-base-dev-tools qt6-declarative-dev qt6-svg-dev libqt6opengl6-dev
  qt6-tools-dev qt6-l10n-tools
  # the plan's view passes over floors it paints from its own cache through Qt's private item state
  qt6-base-private-dev
  # Qt's own texts in Italian: file choosers and standard buttons speak the program's language
  qt6-translations-l10n
  # Qt 5 (Nubilo)
  qtbase5-dev libqt5opengl5-dev
  # 3D, model exchange, point clouds, updater
  libogre-1.12-dev libassimp-dev libpcl-dev libpoco-dev libstb-dev
  # our own platform layers stand on these
  libglu1-mesa-dev libdxflib-dev libpoppler-qt6-dev libpoppler-private-dev libembree-dev
  # the polygon clipper of the hidden-line engine clips on it
  libpolyclipping-dev
  # the previews of saved files are written with libpng directly
  libpng-dev
  # the mesh booleans that cut IFC openings and boolean results on import
  libcgal-dev
  # outside programs and fonts
  ffmpeg fonts-liberation2 fonts-dejavu
  # test helpers: a display for GL tests, and the programs that check our output files
  xvfb xauth python3-ezdxf assimp-utils poppler-utils python3-pil librsvg2-bin odt2txt
  # the updater's tests make a key pair and sign upgrade archives with it
  openssl
  # IFC files are checked by the npm package web-ifc run by node
  nodejs
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

# Some builds of nodejs bring their own npm and conflict with Debian's: ask for it only
# when the command is missing.
if ! command -v npm >/dev/null; then missing+=(npm); fi

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all ${#PACKAGES[@]} packages present"
else
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  echo "install-deps: installing ${#missing[@]} missing package(s): ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The IFC checker lives in the build tree, where the tests look for it. Without the
# registry the IFC checks are skipped with a message; the build does not depend on it.
WEBIFC_VERSION=0.0.78
root="$(cd "$(dirname "$0")/.." && pwd)"
webifc="${TAVEM_BUILD_DIR:-$root/build}/webifc"
installed="$(node -p "require('$webifc/node_modules/web-ifc/package.json').version" 2>/dev/null || true)"
if [ "$installed" = "$WEBIFC_VERSION" ]; then
  echo "install-deps: web-ifc $WEBIFC_VERSION present"
else
  mkdir -p "$webifc"
  if timeout 300 npm install --prefix "$webifc" --no-audit --no-fund --no-save --loglevel=error \
      "web-ifc@$WEBIFC_VERSION"; then
    echo "install-deps: web-ifc $WEBIFC_VERSION installed in $webifc"
  else
    echo "install-deps: web-ifc could not be installed: the IFC checks will be skipped"
  fi
fi
