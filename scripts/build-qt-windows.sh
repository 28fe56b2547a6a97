#!/usr/bin/env bash
# Builds Qt for 64-bit Windows from this Debian release's own qtbase source with MinGW-w64, once
# per machine, and prints its folder on the last line. The folder is named after the Qt version
# and a hash of the options and the toolchain, so a change to either builds a fresh one beside the
# old. TOMBOLIX_CACHE says where (default /var/cache/tombolix as root, else ~/.cache/tombolix).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
as_root=() cache=${TOMBOLIX_CACHE:-/var/cache/tombolix}
((EUID == 0)) || as_root=(sudo) cache=${TOMBOLIX_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tombolix}
toolchain=$PWD/cmake/mingw-w64-x86_64.cmake
# The host Qt supplies moc, rcc and uic; the cross-built one must be the same version.
qt_package=$(dpkg-query -W -f='${Version}' qt6-base-dev) && qt_version=${qt_package%%[+~-]*}

options=(
    -xplatform win32-g++ -release -shared -nomake tests -nomake examples
    -no-dbus -no-opengl -no-icu -qt-zlib -qt-pcre -qt-libpng -no-libjpeg -no-harfbuzz
    -no-freetype -no-feature-sql -no-feature-network -no-feature-concurrent -no-feature-xml
    -no-feature-printsupport -no-feature-vulkan
    # Debian's source leaves out wintab.h.
    -no-feature-tabletevent
    # direct2d stays on: without it the windows platform plugin of 6.4.2 fails to link.
)
# 6.4.2 and 6.8.2 both take the options above; a Qt that needs others gets them here by version.
# Qt's bundled C libraries (zlib, PCRE2, libpng) need no exemption from the C errors. CMake takes
# them from CFLAGS, which Qt's configure passes through whole.
CFLAGS=$(cmake -P cmake/GccCErrors.cmake) && export CFLAGS
key=$( {
    printf '%s\n' "$qt_version" "${options[@]}" "$CFLAGS"
    cat "$toolchain"
    x86_64-w64-mingw32-g++-posix --version | head -n 1
} | sha256sum | cut -c1-12)
prefix=$cache/qt-$qt_version-win64-$key

[[ ! -f $prefix/.complete ]] || { echo "build-qt-windows: reusing $prefix" >&2; echo "$prefix"; exit 0; }

work=$cache/work-$key
rm -rf "$work" && mkdir -p "$work/build"
# apt-get source needs a deb-src entry for this release; Debian's images ship only binary ones.
suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
if ! apt-get indextargets --format '$(TARGET_OF) $(CODENAME)' 2>/dev/null \
    | grep -qx "deb-src $suite"; then
    sources=/etc/apt/sources.list.d/tombolix-deb-src.sources
    echo "build-qt-windows: adding $sources for $suite" >&2
    # The installed packages may come from a point release or a security update.
    printf '%s\n' 'Types: deb-src' 'URIs: http://deb.debian.org/debian' \
        "Suites: $suite $suite-updates" 'Components: main' \
        'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg' '' \
        'Types: deb-src' 'URIs: http://deb.debian.org/debian-security' "Suites: $suite-security" \
        'Components: main' 'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg' \
        | "${as_root[@]}" tee "$sources" >/dev/null
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update >&2
fi
echo "build-qt-windows: fetching the qt6-base source into $work" >&2
# apt-get source applies Debian's patches.
(cd "$work" && apt-get source --only-source "qt6-base=$qt_package" >&2)
src=$(find "$work" -maxdepth 1 -mindepth 1 -type d -name 'qt6-base-*' | head -n 1 | grep .)

echo "build-qt-windows: configuring (options key $key)" >&2
cd "$work/build"
"$src/configure" -prefix "$prefix" -qt-host-path /usr "${options[@]}" \
    -- -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake >&2
echo "build-qt-windows: building with $(nproc) jobs" >&2
cmake --build . --parallel "$(nproc)" >&2
cmake --install . >&2
touch "$prefix/.complete"
cd "$cache" && rm -rf "$work"
echo "build-qt-windows: installed $prefix ($(du -sh "$prefix" | cut -f1))" >&2
echo "$prefix"
