#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch root and checks what launchers and
# software centres read there: the validators pass without errors or warnings,
# and the desktop entry's program and icon are installed.
#   validate_metadata.sh CMAKE BUILD_DIR
set -euo pipefail
cmake=$1
build=$2
id=io.github.nodalia.Nodalia
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

fail() {
    echo "FAIL: $*" >&2
    failed=1
}

"$cmake" --install "$build" --prefix "$work/usr" >"$work/install.log" || {
    cat "$work/install.log" >&2
    exit 1
}
desktop=$work/usr/share/applications/$id.desktop
metainfo=$work/usr/share/metainfo/$id.metainfo.xml

# It exits 0 on warnings and hints, so anything it says is a failure.
report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate failed"
[ -z "$report" ] || fail "desktop-file-validate: $report"

# It exits non-zero on errors and warnings; infos fail here too, but for the
# one about <developer>, which Debian 12's AppStream 0.16 does not know yet
# (it reads <developer_name>). Pedantic hints are only shown.
report=$(appstreamcli validate --pedantic --no-net "$metainfo") || fail "appstreamcli validate"
echo "$report"
issues=$(grep -E '^[EWI]: ' <<<"$report" | grep -v ': unknown-tag developer$' || true)
[ -z "$issues" ] || fail "appstreamcli validate: $issues"
# The tree check also finds the desktop entry the metainfo launches.
appstreamcli validate-tree --no-net "$work" >/dev/null || fail "appstreamcli validate-tree"

program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[ -x "$work/usr/bin/$program" ] || fail "Exec=$program is not installed in bin"
icon=$(sed -n 's/^Icon=//p' "$desktop")
[ "$icon" = "$id" ] || fail "Icon=$icon, not the application id"
for file in "scalable/apps/$icon.svg" "48x48/apps/$icon.png" "256x256/apps/$icon.png"; do
    [ -f "$work/usr/share/icons/hicolor/$file" ] || fail "icon $file is not installed"
done
exit "$failed"
