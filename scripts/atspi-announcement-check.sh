#!/usr/bin/env bash
# Shows that an announcement reaches the AT-SPI bus, as a screen reader hears it: an X server
# (Xvfb), a session bus with the accessibility bus, a listener, and AnnouncerDemo announcing
# two texts with Qt's AT-SPI bridge switched on. Prints what the listener heard.
# Needs xvfb, dbus, at-spi2-core and python3-pyatspi (Debian's Python, which has pyatspi).
# Usage: scripts/atspi-announcement-check.sh BUILD_FOLDER
set -euo pipefail
build=${1:?usage: $0 BUILD_FOLDER}
demo=$build/tests/platform/AnnouncerDemo
here=$(cd "$(dirname "$0")" && pwd)
display=:$((90 + RANDOM % 100))

Xvfb "$display" -screen 0 800x600x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb' EXIT
sleep 1

DISPLAY=$display dbus-run-session -- bash -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    sleep 1
    /usr/bin/python3 "$0/atspi-listener.py" 8 &
    listener=$!
    sleep 2
    QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$1" \
        "Лучший выбор: «Домик в деревне», 45,08 %. Устойчивость 45 %." \
        "Первое место делят 2 альтернативы, у каждой 50,00 %." 2>/dev/null
    wait $listener
' "$here" "$demo"
