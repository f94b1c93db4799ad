#!/bin/sh
# Makes the Debian package, installs it on this (clean) machine, checks the
# installed tree with the desktop's own validators, plays the installed game
# from an unrelated folder under Xvfb (first screen, quit on Esc), checks that
# the player's files went to the XDG data folder, and removes the package.
#
#   .ci/package.sh [build folder]     (default: build)
#
# Needs root or sudo, cpack, dpkg-dev, desktop-file-utils, appstream and what
# .ci/smoke.sh needs. Leaves the package and the logs in <build>/package/.
set -eu

BUILD=$(cd "${1:-build}" && pwd)
CI=$(cd "$(dirname "$0")" && pwd)
OUT="$BUILD/package"
fail() {
  echo "package: FAIL: $*" >&2
  exit 1
}
SUDO=
[ "$(id -u)" -eq 0 ] || SUDO=sudo
APP_ID=$(sed -n 's/^TOVANIC_APP_ID:STRING=//p' "$BUILD/CMakeCache.txt")
[ -n "$APP_ID" ] || fail "no TOVANIC_APP_ID in $BUILD/CMakeCache.txt"
if dpkg-query -W tovanic >/dev/null 2>&1; then fail "tovanic is installed already"; fi

rm -rf "$OUT"
mkdir -p "$OUT/home" "$OUT/elsewhere"
(cd "$BUILD" && cpack -G DEB -B "$OUT" >"$OUT/cpack.log" 2>&1) || fail "cpack failed (see $OUT/cpack.log)"
DEB=$(ls "$OUT"/tovanic_*.deb)
DEPENDS=$(dpkg-deb --field "$DEB" Depends)
echo "package: $(basename "$DEB"), $(du -k "$DEB" | cut -f1) KiB; Depends: $DEPENDS"
for lib in libsdl2-2.0-0 libsdl2-mixer-2.0-0 libsdl2-ttf-2.0-0 libpng16-16 libjpeg62-turbo; do
  echo "$DEPENDS" | grep -q "$lib" || fail "the package does not depend on $lib"
done

DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "$DEB" </dev/null >"$OUT/install.log" 2>&1 ||
  fail "the package does not install (see $OUT/install.log)"
dpkg-query -L tovanic | sort >"$OUT/installed-files"
for f in /usr/bin/tovanic /usr/share/tovanic/tovanic-font.ttf /usr/share/tovanic/gsx.akn \
  /usr/share/tovanic/bin.akn /usr/share/tovanic/icon.png \
  "/usr/share/applications/$APP_ID.desktop" "/usr/share/metainfo/$APP_ID.metainfo.xml" \
  "/usr/share/icons/hicolor/48x48/apps/$APP_ID.png" "/usr/share/icons/hicolor/256x256/apps/$APP_ID.png"; do
  [ -f "$f" ] || fail "$f is not installed"
done
[ "$(command -v tovanic)" = /usr/bin/tovanic ] || fail "tovanic is not on the PATH"
desktop-file-validate "/usr/share/applications/$APP_ID.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "/usr/share/metainfo/$APP_ID.metainfo.xml" || fail "appstreamcli validate"

# The installed game, started from a folder of its own with a fresh home and
# no XDG_DATA_HOME: its files belong in ~/.local/share/tovanic.
(
  cd "$OUT/elsewhere"
  HOME="$OUT/home"
  export HOME
  unset XDG_DATA_HOME
  sh "$CI/smoke.sh" "$BUILD" /usr/bin/tovanic
) || fail "the installed game did not run"
[ "$(wc -c <"$OUT/home/.local/share/tovanic/data.dat")" -eq 150 ] ||
  fail "no data.dat in the XDG data folder"
[ -z "$(ls -A "$OUT/elsewhere")" ] || fail "the game wrote into the folder it started from"
[ ! -e /usr/bin/data.dat ] || fail "the game wrote beside its program"
echo "package: the installed game saves in $OUT/home/.local/share/tovanic"

DEBIAN_FRONTEND=noninteractive $SUDO apt-get remove --purge -y -qq tovanic </dev/null >"$OUT/remove.log" 2>&1 ||
  fail "the package does not remove (see $OUT/remove.log)"
while read -r f; do
  [ -d "$f" ] || [ ! -e "$f" ] || fail "$f is left after removal"
done <"$OUT/installed-files"
[ ! -e /usr/share/tovanic ] || fail "/usr/share/tovanic is left after removal"
echo "package: OK"
