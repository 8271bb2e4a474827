#!/usr/bin/env bash
# The programs as a screen reader meets them: each runs on a private X display with a window
# manager, with Qt's AT-SPI bridge on, inside a private D-Bus session where the accessibility
# bus starts on demand; screenreader.py reads them through AT-SPI and works them by keyboard.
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

if [[ -z ${ACCESSIBILITY_IN_SESSION:-} ]]; then
  # A session bus of our own, so no desktop's screen reader or bus is involved.
  export ACCESSIBILITY_IN_SESSION=1
  exec dbus-run-session -- bash "$0" "$@" 2> >(grep -v -E 'dbus-daemon\[[0-9]+\]|SpiRegistry daemon' >&2)
fi

work=$(mktemp -d)
pids=()
cleanup() {
  set +e
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null && wait "${pids[i]}" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 </dev/null &
pids+=($!)
for _ in $(seq 200); do [[ -s $work/display ]] && break; sleep 0.05; done
[[ -s $work/display ]] || { echo "FAIL: Xvfb did not start: $(cat "$work/xvfb.log")"; exit 1; }
export DISPLAY=:$(head -n1 "$work/display")
unset WAYLAND_DISPLAY QT_QPA_PLATFORM SESSION_MANAGER
export XDG_RUNTIME_DIR=$work/runtime HOME=$work/home LC_ALL=C.UTF-8
mkdir -m 700 "$XDG_RUNTIME_DIR" "$HOME"
openbox --sm-disable >"$work/wm.log" 2>&1 </dev/null &
pids+=($!)
for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.05; done

status=0
run() { # run KIND PROGRAM START_TITLE WORK_TITLE
  local program=$2
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$build/programs/$program" >"$work/$program.log" 2>&1 </dev/null &
  local pid=$!
  pids+=("$pid")
  # The start window in front with the keyboard focus, as a person finds it after starting.
  local pattern="^$(printf '%s' "$3" | sed 's/[][\.*^$?+(){}|]/\\&/g')\$"
  for _ in $(seq 200); do
    xdotool search --onlyvisible --name "$pattern" windowactivate --sync >/dev/null 2>&1 && break
    sleep 0.05
  done
  if ! /usr/bin/python3 "$here/screenreader.py" "$@"; then
    status=1
    import -window root "$build/accessibility-$program-failure.png" 2>/dev/null || true
    sed 's/^/  program: /' "$work/$program.log" >&2
  fi
  kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null || true
}

run drill tallyquad Zentora "ESERCIZI SULLE Zentora"
run worksheet sheetquad "     STAMPA SCHEDA" "VISUALIZZAZIONE SCHEDA"
exit "$status"
