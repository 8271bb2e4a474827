#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# run-names.sh SOURCE_DIR: ./run takes its argument as a program's name, never as a pattern: a name
# that is none of the fourteen gets the list and no attempt to set up, build or start anything.
# ./run is run from a scratch copy whose set-up and build only record that they were called.
set -euo pipefail
source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
mkdir "$work/tools" "$work/programs"
cp "$source/run" "$work/"
cp "$source/programs/catalogue.txt" "$work/programs/"
for stub in setup build headless-shot; do
  printf '#!/bin/sh\necho "ATTEMPT %s $*"\n' "$stub" >"$work/tools/$stub"
  chmod +x "$work/tools/$stub"
done

for name in 'tally.*' 'tallyquad|sheetquad' '.*' 'tallyquad ' ' tallyquad' 'Tallyquad' 'tally' '' '-h' 'tallyquad.*'; do
  status=0
  out=$("$work/run" "$name" 2>&1) || status=$?
  [[ $status == 2 ]] || fail "./run '$name' exited $status: $out"
  [[ $out != *ATTEMPT* ]] || fail "./run '$name' set up or built: $out"
  [[ $out == *"sheettimes      Oberix schede"* ]] || fail "./run '$name' did not list the programs: $out"
done

# Every listed program is taken, and only its own target is built.
count=0
while IFS='|' read -r program _; do
  out=$(DISPLAY= WAYLAND_DISPLAY= "$work/run" "$program" 2>&1) || fail "./run $program: $out"
  [[ $out == *"ATTEMPT build --target $program --target qolbex"* ]] || fail "./run $program built: $out"
  count=$((count + 1))
done < <(grep -v '^#' "$source/programs/catalogue.txt")
[[ $count == 14 ]] || fail "the catalogue lists $count programs"
echo "ok: ./run takes only the fourteen names"
