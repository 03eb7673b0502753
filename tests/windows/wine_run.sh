#!/usr/bin/env bash
# Runs a Windows program under Wine: wine_run.sh WINE PREFIX PROGRAM [ARG...]. The Wine prefix
# (Wine's C: drive and registry) is made on first use; one lock keeps two tests that start at
# once from both making it.
set -euo pipefail
wine=$1 prefix=$2
shift 2
export WINEPREFIX=$prefix WINEARCH=win64 WINEDEBUG=-all WINELOADER=$wine
# No .NET or web runtime: Wine would otherwise offer to download them while making the prefix.
# No menu builder: a shortcut made in the prefix's Start menu stays there, rather than Wine
# also writing a menu entry into this machine's own desktop menus.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
mkdir -p "$(dirname "$prefix")"
(
    flock 9
    if [[ ! -f $prefix/system.reg ]]; then
        "$wine" wineboot --init >/dev/null 2>&1
        "$(dirname "$wine")/wineserver" --wait
        # Wine's own fonts (package fonts-wine: Tahoma, the caption buttons' Marlett, ...),
        # where Windows keeps its fonts; Debian's Wine does not find them where they are.
        if [[ -d /usr/share/wine/fonts ]]; then
            cp /usr/share/wine/fonts/*.ttf "$prefix/drive_c/windows/Fonts/"
        fi
    fi
) 9>"$prefix.lock"
exec "$wine" "$@"
