#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The programs as a screen reader meets them: each runs on a private X display with a window
# manager, with Qt's AT-SPI bridge on, inside a private D-Bus session where the accessibility
# bus starts on demand; screenreader.py reads them through AT-SPI and works them by keyboard.
# With --orca, the real Orca runs in that session and orca_hears.py works all fourteen programs,
# reading what Orca would say from its debug log.
# Exits 77 (skipped) only when the machine lacks what it needs, and says what.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${ACCESSIBILITY_BUILD:?ACCESSIBILITY_BUILD must name the build directory}

skip() { echo "SKIP: $*"; exit 77; }
for tool in dbus-run-session Xvfb openbox xdotool xprop; do
  command -v "$tool" >/dev/null || skip "$tool is missing (tools/setup installs it)"
done
[[ -x /usr/libexec/at-spi-bus-launcher ]] || skip "the AT-SPI bus launcher is missing (package at-spi2-core)"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip "Debian's python3-pyatspi is missing (tools/setup installs it)"
if [[ ${1:-} == --orca ]]; then
  command -v orca >/dev/null || skip "orca is missing (tools/setup installs it)"
fi

if [[ -z ${ACCESSIBILITY_WORK:-} && ${1:-} == --orca ]]; then
  # Orca runs once per user on a machine and quits when it finds another of the user's: the
  # Orca test of another build or clone waits for this one's turn, whatever CTest locks.
  exec 9>"${TMPDIR:-/tmp}/aritmetica-orca-$(id -u).lock"
  source "$here/../support/xvfb.sh"
  turn=$(( $(polls 900) / 20 ))
  flock -w "$turn" 9 || { echo "FAIL: another Orca of this user ran for more than $turn s"; exit 1; }
fi

if [[ -z ${ACCESSIBILITY_WORK:-} ]]; then
  # The display, home and runtime folders come first: the session bus hands its environment to
  # the services it starts on demand, and the accessibility registry ends at once without a
  # display, while the accessibility bus would put its socket in the real home.
  work=$(mktemp -d)
  xvfb=
  cleanup() {
    set +e
    [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    rm -rf "$work"
  }
  trap cleanup EXIT
  export ACCESSIBILITY_WORK=$work XDG_RUNTIME_DIR=$work/runtime HOME=$work/home LC_ALL=C.UTF-8
  mkdir -m 700 "$XDG_RUNTIME_DIR" "$HOME"
  unset WAYLAND_DISPLAY QT_QPA_PLATFORM SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
  source "$here/../support/xvfb.sh"
  # Only the tree that runs Orca keeps the lock: an Xvfb or filter left behind by a killed run
  # must not hold up the next one.
  start_xvfb "$work/xvfb.log" -screen 0 1280x1024x24 9>&- || { echo "FAIL: Xvfb did not start: $(cat "$work/xvfb.log")"; exit 1; }
  xvfb=$xvfb_pid
  # A session bus of our own, so no desktop's screen reader or bus is involved.
  status=0
  dbus-run-session -- bash "$0" "$@" 2> >(exec 9>&-; grep -v -E 'dbus-daemon\[[0-9]+\]|SpiRegistry daemon' >&2) || status=$?
  exit "$status"
fi

work=$ACCESSIBILITY_WORK
source "$here/../support/xvfb.sh"
start_window_manager "$work/wm.log" || { echo "FAIL: openbox did not start: $(cat "$work/wm.log")"; exit 1; }
wm=$wm_pid
trap 'kill "$wm" 2>/dev/null; wait "$wm" 2>/dev/null || true' EXIT

status=0
if [[ ${1:-} == --orca ]]; then
  programs=()
  for program in tallyquad tallyupdown tallyup tallytimesplit tallydown tallysplit tallytimes \
                 sheetquad sheetup sheetupdown sheettimesplit sheetdown sheetsplit sheettimes; do
    programs+=("$build/programs/$program")
  done
  # orca_hears.py starts Orca itself, before the programs, and ends it.
  if ! /usr/bin/python3 "$here/orca_hears.py" "$work/orca.log" "$work/programs.log" "${programs[@]}"; then
    cp "$work/orca.log" "$build/accessibility-orca.log" 2>/dev/null || true
    import -window root "$build/accessibility-orca-failure.png" 2>/dev/null || true
    echo "Orca's log: $build/accessibility-orca.log" >&2
    exit 1
  fi
  exit 0
fi

run() { # run KIND PROGRAM START_TITLE WORK_TITLE
  local program=$2
  if ! /usr/bin/python3 "$here/screenreader.py" "$build/programs/$program" "$work/$program.log" "$@"; then
    status=1
    import -window root "$build/accessibility-$program-failure.png" 2>/dev/null || true
    sed 's/^/  program: /' "$work/$program.log" >&2
  fi
}

run drill tallyquad Zentora "ESERCIZI SULLE Zentora"
run worksheet sheetquad "     STAMPA SCHEDA" "VISUALIZZAZIONE SCHEDA"
exit "$status"
