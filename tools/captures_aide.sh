#!/bin/sh
# Takes again the pictures of the help pages (lib/Aide/images) from the programs themselves.
# Builds nothing: give it a build folder where captures_aide is built.
#
#   tools/captures_aide.sh [BUILD_FOLDER] [DISPLAY_NUMBER]
#
# Without a display number, Xvfb takes the first free one.
# It starts a private X server (Xvfb, 1280x1024), makes a home with a small demo collection,
# opens each window of the main program and then of the maintenance program, and writes one
# PNG per window, at the window's own size.
#
# The windows that show folders show the same ones at every run, as a user's would read: in a
# private namespace (unshare) the home is /home/utilisateur, the programs run from
# /opt/cinaria-velta and the computer is called "salon", so a new capture changes only the
# pictures of windows that changed. A picture whose pixels are those of the file already there
# is not written again (with or without optipng).
set -eu
maison=/home/utilisateur
programmes=/opt/cinaria-velta

if [ "${1:-}" = --interne ]; then
    # Inside the namespace: $2 the folder for the pictures, $3 the display number or nothing.
    sortie=$2
    ecran=${3:-}
    execution=$(mktemp -d)
    chmod 700 "$execution"
    if [ -n "$ecran" ]; then
        Xvfb ":$ecran" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    else
        Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$execution/ecran" >/dev/null 2>&1 &
    fi
    xvfb=$!
    trap 'kill $xvfb 2>/dev/null; rm -rf "$execution"' EXIT INT TERM
    for _ in 1 2 3 4 5 6 7 8 9 10; do
        [ -n "$ecran" ] || ecran=$(cat "$execution/ecran" 2>/dev/null || true)
        [ -n "$ecran" ] && break
        sleep 0.5
    done
    sleep 1
    export DISPLAY=":$ecran" QT_QPA_PLATFORM=xcb CINARIA_HOME="$maison" HOME="$maison" XDG_RUNTIME_DIR="$execution"
    export XDG_CONFIG_HOME="$maison/.config" XDG_DATA_HOME="$maison/.local/share" XDG_CACHE_HOME="$maison/.cache"
    export USER=utilisateur LOGNAME=utilisateur
    cd "$maison"
    statut=0
    "$programmes/captures_aide" "$sortie" || statut=$?
    "$programmes/captures_aide" --outils "$sortie" || statut=$?
    exit $statut
fi

source_dir=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$source_dir/build}" && pwd)
ecran=${2:-}
sortie=$source_dir/lib/Aide/images
if [ ! -x "$build/bin/captures_aide" ]; then
    echo "captures_aide is not built in $build (cmake --build $build --target captures_aide)" >&2
    exit 2
fi
command -v Xvfb >/dev/null || { echo "Xvfb is needed" >&2; exit 2; }
command -v unshare >/dev/null || { echo "unshare (util-linux) is needed" >&2; exit 2; }
if [ "$(id -u)" -eq 0 ]; then
    espace="unshare --mount --uts --propagation private"
else
    espace="unshare --mount --uts --map-root-user --propagation private"
fi

# The pictures are written outside /home, which the namespace covers, then copied.
travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT INT TERM
cp "$0" "$travail/captures.sh"
mkdir "$travail/images"
# The pictures as they are: a window whose pixels did not change keeps its file as it is.
cp "$sortie"/*.png "$travail/images/" 2>/dev/null || true
statut=0
# The programs are bound under /opt before /home is covered: the build may lie under /home.
$espace sh -c '
    set -e
    hostname salon
    mount -t tmpfs -o mode=755 tmpfs /opt
    mkdir -p "$3"
    mount --bind "$1/bin" "$3"
    mount -t tmpfs -o mode=755 tmpfs /home
    mkdir -p "$2"
    exec sh "$4/captures.sh" --interne "$4/images" "$5"' \
    captures "$build" "$maison" "$programmes" "$travail" "$ecran" || statut=$?
mkdir -p "$sortie"
changees=0
for image in "$travail/images/"*.png; do
    [ -f "$image" ] || continue
    cible=$sortie/$(basename "$image")
    cmp -s "$image" "$cible" && continue
    if command -v optipng >/dev/null; then
        optipng -quiet -o2 "$image"
    fi
    cp "$image" "$cible"
    changees=$((changees + 1))
    echo "changed: $(basename "$image")"
done
echo "$changees picture(s) changed in $sortie"
exit $statut
