#!/usr/bin/env bash
# Every statement under an if, else, for, while or do in src/ and tests/ stands in braces:
# clang-tidy's readability-braces-around-statements over src/, tests/ and their headers, with the compile commands of
# a build configured for the purpose (build-tidy). Fails on any finding.
# Usage: scripts/check-braces.sh [--fix] [-jN]
#   --fix  adds the missing braces in place instead, over src/ and tests/, laid out by
#          .clang-format.
#   -jN    files checked at once (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."

fix=false
jobs=$(nproc)
for argument in "$@"; do
    case "$argument" in
        --fix) fix=true ;;
        -j*) jobs="${argument#-j}" ;;
        *) echo "usage: $0 [--fix] [-jN]" >&2; exit 2 ;;
    esac
done

# The tools of clang 14, under their versioned names where those are installed.
pick() {
    command -v "$1-14" || command -v "$1" || {
        echo "$0: $1 is missing (Debian package $2)" >&2
        exit 2
    }
}
clang_tidy=$(pick clang-tidy clang-tidy)
run_clang_tidy=$(pick run-clang-tidy clang-tidy)

build="build-tidy"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_EXPORT_COMPILE_COMMANDS=ON \
    -DVORSINTA_TESTS=ON -DCMAKE_AUTOGEN_ORIGIN_DEPENDS=OFF >/dev/null
# Some sources include what moc makes of them, so moc runs first (and builds nothing else).
autogen=$(cmake --build "$build" --target help | grep -o '[A-Za-z0-9_-]*_autogen$' || true)
if [ -n "$autogen" ]; then
    # shellcheck disable=SC2086 # one target name a word
    cmake --build "$build" -j"$jobs" --target $autogen >/dev/null
fi

sources="^$PWD/(src|tests)/"
check=readability-braces-around-statements
# The build's warning options are GCC's; clang does not know them all, and need not.
options=(-p "$build" -j "$jobs" -quiet -clang-tidy-binary "$clang_tidy"
         -config="{Checks: '-*,$check', WarningsAsErrors: '$check'}" -header-filter="$sources"
         -extra-arg=-Wno-unknown-warning-option)
if $fix; then
    replacements=$(pick clang-apply-replacements clang-tools)
    # The lines it changes are laid out by .clang-format as they are mended.
    "$run_clang_tidy" "${options[@]}" -clang-apply-replacements-binary "$replacements" -fix \
        -format -style=file "$sources" || true # what it mends is still reported, as errors
    exit 0
fi
# run-clang-tidy fails when any file has a finding, the findings being errors here.
if ! "$run_clang_tidy" "${options[@]}" "$sources"; then
    echo "Statements without braces in src/ or tests/: scripts/check-braces.sh --fix adds them." >&2
    exit 1
fi
