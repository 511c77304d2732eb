#!/usr/bin/env bash
# Installs the Debian packages that building, running or testing needs, when any is missing.
# Usage: scripts/install-deps.sh run|test
set -euo pipefail

build_packages=(cmake make g++ pkg-config libgmp-dev qt6-base-dev libgl-dev qt6-translations-l10n
                qt6-tools-dev qt6-l10n-tools
                fonts-dejavu-core fonts-dejavu-extra)
test_packages=(libgtest-dev libgmock-dev clang libclang-rt-14-dev clang-format clang-tidy
               qt6-base-private-dev
               dpkg-dev fakeroot file lintian desktop-file-utils appstream
               poppler-utils python3)

case "${1:-test}" in
    run) wanted=("${build_packages[@]}") ;;
    test) wanted=("${build_packages[@]}" "${test_packages[@]}") ;;
    *) echo "usage: $0 run|test" >&2; exit 2 ;;
esac

missing=()
for package in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
sudo=()
if [ "$(id -u)" -ne 0 ]; then
    sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update
"${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
