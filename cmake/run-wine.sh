#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs a Windows program under Wine as a native program would run: run-wine.sh WINE PROGRAM [ARG...]
# Wine's own diagnostics are off, so that the program's standard streams are its own, and its
# prefix is the user's even where HOME is unset; the exit status is the program's.
wine=$1
shift
WINEDEBUG=-all
export WINEDEBUG
if [ -z "${WINEPREFIX:-}" ]; then
  WINEPREFIX=$(getent passwd "$(id -u)" | cut -d: -f6)/.wine
  export WINEPREFIX
fi
exec "$wine" "$@"
