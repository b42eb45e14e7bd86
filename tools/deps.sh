#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the programs need, when missing.
# Sourced by run.sh and test.sh.
CV_PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-multimedia-dev qt6-svg-dev libqt6svg6 qt6-translations-l10n
  libsqlite3-dev sqlite3 libzip-dev zlib1g-dev libxlsxwriter-dev mdbtools-dev mdbtools qtkeychain-qt6-dev
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  libvlc-dev vlc-plugin-base vlc-plugin-video-output vlc-plugin-fluidsynth timgm6mb-soundfont
  fonts-liberation2 fonts-dejavu-core fonts-urw-base35
  zip unzip xvfb xauth x11-utils openbox openssl poppler-utils ccache lld
  xdg-utils qt6-image-formats-plugins desktop-file-utils
  yt-dlp
)

cv_install_deps() {
  local missing=()
  local p
  for p in "${CV_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installation des paquets manquants : ${missing[*]}"
    if [ -z "${CV_APT_UPDATED:-}" ]; then
      apt-get update -q || return 1
    fi
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}" || return 1
  else
    echo "Paquets manquants. Installez-les avec :"
    echo "  sudo apt-get install -y ${missing[*]}"
    return 1
  fi
}

cv_build() {
  local dir="${CV_BUILD_DIR:-build}"
  if [ ! -f "$dir/build.ninja" ]; then
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo || return 1
  fi
  cmake --build "$dir" --parallel "$(nproc)"
}
