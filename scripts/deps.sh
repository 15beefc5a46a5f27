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
# nested in it for the title-bar check under Wayland, Openbox for the side
# windows placed by their frames under a window manager, NetworkX
# for the graph-file exchange test (run by Debian's own /usr/bin/python3), the
# session bus, AT-SPI bus and pyatspi for the accessibility tree test, the
# validators of the desktop entry, metainfo and .deb package (CPack needs
# dpkg-shlibdeps and file), clang with its libFuzzer and sanitizer runtimes (of
# the distribution's default clang) for the fuzz targets, GNU time for the
# start-up benchmark's peak memory, and the tools that read the exported
# pictures and documents back: LaTeX with TikZ (pdflatex), poppler (pdftotext,
# pdfinfo, pdffonts, pdftoppm, pdftohtml) and librsvg (rsvg-convert).
NODALIA_TEST_PACKAGES=(
    libgtest-dev libbenchmark-dev libboost-dev
    xvfb xauth x11-utils xdotool weston openbox
    python3-networkx
    dbus-daemon dbus-bin at-spi2-core python3-pyatspi
    desktop-file-utils appstream dpkg-dev file lintian
    clang libclang-rt-dev
    time
    texlive-latex-base texlive-pictures poppler-utils librsvg2-bin
)

# The web edition: the core compiled to WebAssembly by Debian's emscripten, whose
# optimiser needs acorn from Debian's Node modules; the page's tools come from
# npm, pinned by web/package-lock.json to versions that run on Debian 12's
# Node.js 18; its tests drive Debian's Chromium.
NODALIA_WEB_PACKAGES=(
    emscripten node-acorn nodejs chromium python3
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

# Builds the web module, then the page and the site into build-web/. The page's
# tools are installed from the lock file, again only when it changed; no
# browser is downloaded (the tests use Debian's Chromium).
nodalia_build_web() {
    local out="$NODALIA_ROOT/build-web"
    # Debian's nodejs comes without npm, a package of its own; a Node.js from
    # elsewhere brings its own npm, which Debian's package would clash with.
    command -v npm >/dev/null || nodalia_install_packages npm
    # emscripten's optimiser finds Debian's acorn there.
    local node_path=/usr/share/nodejs
    if [ ! -f "$out/wasm/build.ninja" ]; then
        local launcher=()
        command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
        NODE_PATH=$node_path emcmake cmake -S "$NODALIA_ROOT/web" -B "$out/wasm" -G Ninja "${launcher[@]}"
    fi
    NODE_PATH=$node_path cmake --build "$out/wasm"
    (
        cd "$NODALIA_ROOT/web"
        if ! cmp -s package-lock.json node_modules/.lock-copy 2>/dev/null; then
            PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund
            cp package-lock.json node_modules/.lock-copy
        fi
        npx --no-install tsc -p tsconfig.json --noEmit
        node tools/build-site.mjs "$out/wasm" "$out"
    )
}
