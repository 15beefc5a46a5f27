#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the .deb from the build folder, unpacks it into a scratch root and
# checks what it holds and depends on; lintian must find no errors.
#   deb_package.sh CPACK CPACK_CONFIG
set -euo pipefail
cpack=$1
config=$2
id=io.github.nodalia.Nodalia
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

fail() {
    echo "FAIL: $*" >&2
    failed=1
}

"$cpack" -G DEB --config "$config" -B "$work/out" >"$work/cpack.log" 2>&1 || {
    cat "$work/cpack.log" >&2
    exit 1
}
debs=("$work"/out/nodalia_*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    echo "FAIL: cpack made no single nodalia_*.deb" >&2
    exit 1
fi
deb=${debs[0]}
dpkg-deb -x "$deb" "$work/root"

expected=(
    usr/bin/nodalia
    "usr/share/applications/$id.desktop"
    "usr/share/metainfo/$id.metainfo.xml"
    "usr/share/icons/hicolor/scalable/apps/$id.svg"
    usr/share/man/man1/nodalia.1.gz
    usr/share/doc/nodalia/copyright
    usr/share/doc/nodalia/changelog.gz
)
for size in 16 24 32 48 64 128 256; do
    expected+=("usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
done
for file in "${expected[@]}"; do
    [ -f "$work/root/$file" ] || fail "$file is not in the package"
done
[ -x "$work/root/usr/bin/nodalia" ] || fail "usr/bin/nodalia is not executable"
for module in nodalia-svg nodalia-print; do
    [ -n "$(find "$work/root/usr/lib" -path "*/nodalia/$module.so" 2>/dev/null)" ] \
        || fail "the module $module is not in usr/lib/…/nodalia/"
done

# The program as installed finds its SVG module, where the package put it.
graph=$work/grafo.graphml
printf '%s\n' '<?xml version="1.0" encoding="UTF-8"?>' \
    '<graphml xmlns="http://graphml.graphdrawing.org/xmlns">' \
    '<graph edgedefault="undirected"><node id="a"/><node id="b"/><edge source="a" target="b"/></graph>' \
    '</graphml>' >"$graph"
env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$work" "$work/root/usr/bin/nodalia" --picture "$work/grafo.svg" "$graph" \
    >"$work/svg.log" 2>&1 || fail "the installed program wrote no SVG: $(cat "$work/svg.log")"
grep -q '<svg' "$work/grafo.svg" 2>/dev/null || fail "the installed program's SVG is no SVG"

outside=$(cd "$work/root" && find . -mindepth 1 ! -path ./usr ! -path './usr/*')
[ -z "$outside" ] || fail "files outside /usr: $outside"

[ "$(dpkg-deb -f "$deb" Package)" = nodalia ] || fail "the package is not named nodalia"
depends=$(dpkg-deb -f "$deb" Depends)
grep -Eq '(^|, )libqt6widgets6( |,|$)' <<<"$depends" || fail "Depends does not name libqt6widgets6: $depends"
for library in libqt6svg6 libqt6printsupport6; do
    grep -Eq "(^|, )$library( |,|\$)" <<<"$depends" || fail "Depends does not name $library: $depends"
done

# Lintian's own exit status tells errors; warnings are shown, not failed on.
lintian --fail-on error "$deb" || fail "lintian found errors"
exit "$failed"
