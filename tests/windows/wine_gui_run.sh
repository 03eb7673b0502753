#!/usr/bin/env bash
# Runs a Windows program that shows windows under Wine, in a virtual X server of its own:
#
#   wine_gui_run.sh [--env VAR=VALUE]... [--qtest-log FILE] WINE PREFIX PROGRAM [ARG...]
#
# and exits with the program's exit code. Wine hands a program no QT_* variable of the
# environment, so --env sets each as a Windows user's environment variable (HKCU\Environment)
# for this run. --qtest-log has a Qt test program write its log to FILE, shown afterwards:
# under Wine a Qt test's plain output does not reach the terminal. Wine's processes for the
# prefix are ended afterwards, as they belong to this X server.
set -uo pipefail
here=$(dirname "$0")
env=() log=""
while [[ $# -gt 0 ]]; do
    case $1 in
    --env) env+=("$2"); shift 2 ;;
    --qtest-log) log=$2; shift 2 ;;
    *) break ;;
    esac
done
wine=$1 prefix=$2
program_args=("${@:3}")
[[ -n $log ]] && program_args+=(-o "$log,txt")

registry() { "$here/wine_run.sh" "$wine" "$prefix" reg "$@" >/dev/null; }
# Windows always has a desktop; Wine draws one of its own when asked to. Without it Wine maps
# each window straight onto the X server and, finding no window manager there, waits two
# seconds for each window it hides.
if [[ ! -f $prefix.desktop ]]; then
    registry add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f
    registry add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1280x1024 /f
    touch "$prefix.desktop"
fi
for setting in "${env[@]}"; do
    registry add 'HKCU\Environment' /v "${setting%%=*}" /d "${setting#*=}" /f
done

rm -f "$log"
# -noreset: without it the server resets whenever its last client leaves, and a Wine process
# connecting just then is refused.
xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24 -noreset" \
    "$here/wine_run.sh" "$wine" "$prefix" "${program_args[@]}"
code=$?
[[ -n $log && -f $log ]] && cat "$log"

for setting in "${env[@]}"; do
    registry delete 'HKCU\Environment' /v "${setting%%=*}" /f
done
WINEPREFIX=$prefix "$(dirname "$wine")/wineserver" -k 2>/dev/null
WINEPREFIX=$prefix "$(dirname "$wine")/wineserver" -w 2>/dev/null
exit $code
