#!/usr/bin/env bash
# Usage: package-install-test.sh BUILD_DIR
# Makes the package with CPack, unpacks it with dpkg -x and checks the installed files,
# the desktop entry, the AppStream metadata and lintian's verdict.
set -euo pipefail

build_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if ! (cd "$build_dir" && cpack -G DEB -B "$work/out") >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log"
    exit 1
fi
package=$(find "$work/out" -maxdepth 1 -name 'vorsinta_*.deb' | head -n 1)
[ -n "$package" ] || { echo "no package made"; cat "$work/cpack.log"; exit 1; }

root=$work/root
dpkg -x "$package" "$root"

failures=0
expect_file() {
    if [ ! -f "$root/$1" ]; then
        echo "missing in the package: /$1"
        failures=$((failures + 1))
    fi
}
expect_file usr/bin/vorsinta
expect_file usr/share/applications/vorsinta.desktop
expect_file usr/share/metainfo/io.github.vorsinta.vorsinta.metainfo.xml
expect_file usr/share/icons/hicolor/scalable/apps/vorsinta.svg
for size in 16 32 48 64 128 256; do
    expect_file "usr/share/icons/hicolor/${size}x${size}/apps/vorsinta.png"
done
if [ -f "$root/usr/bin/vorsinta" ] && [ ! -x "$root/usr/bin/vorsinta" ]; then
    echo "/usr/bin/vorsinta is not executable"
    failures=$((failures + 1))
fi

desktop-file-validate "$root/usr/share/applications/vorsinta.desktop" || failures=$((failures + 1))
appstreamcli validate --no-net --pedantic \
    "$root/usr/share/metainfo/io.github.vorsinta.vorsinta.metainfo.xml" || failures=$((failures + 1))

# The Russian name and the category the menu files it under.
grep -qx 'Name=Ворсинта' "$root/usr/share/applications/vorsinta.desktop" \
    || { echo "desktop entry without the Russian name"; failures=$((failures + 1)); }
grep -q '^Categories=.*Office;' "$root/usr/share/applications/vorsinta.desktop" \
    || { echo "desktop entry not in Office"; failures=$((failures + 1)); }

# Only errors fail the package; warnings (running as root among them) are shown.
if ! lintian --fail-on error "$package"; then
    echo "lintian reports errors"
    failures=$((failures + 1))
fi

[ "$failures" -eq 0 ] || { echo "$failures check(s) failed"; exit 1; }
echo "package $(basename "$package") installs as it should"
