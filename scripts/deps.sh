# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian/Ubuntu packages this project needs, and only those missing.
# Sourced by run.sh and test.sh.

# Building and running the program (Qt's SVG module writes the SVG pictures).
NODALIA_RUN_PACKAGES=(
    g++ cmake ninja-build
    qt6-base-dev qt6-svg-dev qt6-translations-l10n qt6-wayland libfontconfig-dev
    fonts-liberation2
)
# Tests, benchmarks, the start-up check under a virtual X server, Weston
# nested in it for the title-bar check under Wayland, NetworkX
# for the graph-file exchange test (run by Debian's own /usr/bin/python3), the
# session bus, AT-SPI bus and pyatspi for the accessibility tree test, the
# validators of the desktop entry, metainfo and .deb package (CPack needs
# dpkg-shlibdeps and file), clang with its libFuzzer and sanitizer runtimes for
# the fuzz targets, GNU time for the start-up benchmark's peak memory, and the
# tools that read the exported pictures and documents back: LaTeX with TikZ
# (pdflatex), poppler (pdftotext, pdfinfo, pdffonts, pdftoppm, pdftohtml) and
# librsvg (rsvg-convert).
NODALIA_TEST_PACKAGES=(
    libgtest-dev libbenchmark-dev libboost-dev
    xvfb xauth x11-utils xdotool weston
    python3-networkx
    dbus-daemon dbus-bin at-spi2-core python3-pyatspi
    desktop-file-utils appstream dpkg-dev file lintian
    clang libclang-rt-14-dev
    time
    texlive-latex-base texlive-pictures poppler-utils librsvg2-bin
)

nodalia_install_packages() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    echo "Installing missing packages: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Configures the build folder once; later calls only rebuild what changed.
nodalia_configure() {
    local build_dir=$1
    shift
    cmake -S "$NODALIA_ROOT" -B "$build_dir" -G Ninja "$@"
}
