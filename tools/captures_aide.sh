#!/bin/sh
# Takes again the pictures of the help pages (lib/Aide/images) from the programs themselves.
# Builds nothing: give it a build folder where captures_aide is built.
#
#   tools/captures_aide.sh [BUILD_FOLDER] [DISPLAY_NUMBER]
#
# Without a display number, Xvfb takes the first free one.
# It starts a private X server (Xvfb, 1280x1024), makes a private home with a small demo
# collection, opens each window of the main program and then of the maintenance program, and
# writes one PNG per window, at the window's own size.
set -eu
source_dir=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$source_dir/build}
ecran=${2:-}
programme=$build/bin/captures_aide
sortie=$source_dir/lib/Aide/images
if [ ! -x "$programme" ]; then
    echo "captures_aide is not built in $build (cmake --build $build --target captures_aide)" >&2
    exit 2
fi
command -v Xvfb >/dev/null || { echo "Xvfb is needed" >&2; exit 2; }

maison=$(mktemp -d)
execution=$(mktemp -d)
chmod 700 "$execution"
if [ -n "$ecran" ]; then
    Xvfb ":$ecran" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
else
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$execution/ecran" >/dev/null 2>&1 &
fi
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$maison" "$execution"' EXIT INT TERM
for _ in 1 2 3 4 5 6 7 8 9 10; do
    [ -n "$ecran" ] || ecran=$(cat "$execution/ecran" 2>/dev/null || true)
    [ -n "$ecran" ] && break
    sleep 0.5
done
sleep 1

export DISPLAY=":$ecran" QT_QPA_PLATFORM=xcb CINARIA_HOME="$maison" HOME="$maison" XDG_RUNTIME_DIR="$execution"
export XDG_CONFIG_HOME="$maison/.config" XDG_DATA_HOME="$maison/.local/share" XDG_CACHE_HOME="$maison/.cache"
mkdir -p "$sortie"
statut=0
"$programme" "$sortie" || statut=$?
"$programme" --outils "$sortie" || statut=$?
if command -v optipng >/dev/null; then
    optipng -quiet -o2 "$sortie"/*.png
fi
ls -l "$sortie"
exit $statut
