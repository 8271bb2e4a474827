#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# command-line.sh BINARY VERSION: --help and --version answer in Italian on standard output and
# exit 0 on a machine without any display; a plain start without one, or with a display that is
# not there, says in Italian that it needs a graphical session and exits with status 1.
set -euo pipefail
binary=$1 version=$2
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
export LC_ALL=C.UTF-8
fail() { echo "FAIL: $(basename "$binary") $*" >&2; exit 1; }

for option in --help -h; do
  out=$("$binary" "$option" 2>&1) || fail "$option exited $?: $out"
  [[ $out == *"Opzioni:"* ]] || fail "$option printed no Italian option list: $out"
  [[ $out == *"Mostra la versione ed esce."* ]] || fail "$option does not describe --version: $out"
  [[ $out == *"Aritmetica a scuola"* ]] || fail "$option does not name the suite: $out"
done
for option in --version -v; do
  out=$("$binary" "$option" 2>&1) || fail "$option exited $?: $out"
  [[ $out == "$(basename "$binary") $version"* ]] || fail "$option printed: $out"
  [[ $out == *"GPL-3.0 o successiva"* ]] || fail "$option names no licence: $out"
done
# Any other argument is left to the program, which then needs a display.
name=$(basename "$binary")
for display in "" ":9999"; do
  status=0
  out=$(DISPLAY=$display timeout 20 "$binary" --no-such-option 2>&1) || status=$?
  [[ $status == 1 ]] || fail "with DISPLAY='$display' exited $status (1 expected): $out"
  [[ $out == *"$name: questo programma ha bisogno di una sessione grafica"* ]] ||
    fail "with DISPLAY='$display' did not say it needs a graphical session: $out"
  [[ $out != *platform* && $out != *Reinstall* ]] || fail "with DISPLAY='$display' gave the toolkit's advice: $out"
done
echo "ok: $name --help and --version, and no display"
