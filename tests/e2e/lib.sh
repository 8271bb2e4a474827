# Sourced by the end-to-end scenarios: a private X display with a window manager, the programs
# installed into a scratch prefix, and a person's keys and clicks sent from outside the process.
# A scenario calls e2e_begin NAME, drives the programs, and ends; any failed check ends it non-zero.
set -euo pipefail

E2E_TOP=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
E2E_BUILD=${E2E_BUILD:?E2E_BUILD must name the build directory}
e2e_pids=()
e2e_work=

e2e_fail() {
  echo "FAIL: $*" >&2
  e2e_shot "failure" || true
  exit 1
}

e2e_cleanup() {
  set +e
  local pid
  for ((i = ${#e2e_pids[@]} - 1; i >= 0; i--)); do
    pid=${e2e_pids[i]}
    kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  done
  [[ -n ${e2e_cupsd_pid:-} ]] && kill "$e2e_cupsd_pid" 2>/dev/null && wait "$e2e_cupsd_pid" 2>/dev/null
  [[ -n $e2e_work ]] && rm -rf "$e2e_work"
}

# e2e_begin NAME: display, window manager, installed programs; screenshots go to build/e2e/NAME/.
e2e_begin() {
  e2e_name=$1
  e2e_work=$(mktemp -d)
  trap e2e_cleanup EXIT
  e2e_shots=$E2E_BUILD/e2e/$e2e_name
  rm -rf "$e2e_shots"
  mkdir -p "$e2e_shots"

  e2e_prefix=$e2e_work/prefix
  cmake --install "$E2E_BUILD" --prefix "$e2e_prefix" >"$e2e_work/install.log" 2>&1 ||
    { cat "$e2e_work/install.log" >&2; e2e_fail "install into a scratch prefix"; }

  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$e2e_work/display" >"$e2e_work/xvfb.log" 2>&1 </dev/null &
  e2e_pids+=($!)
  for _ in $(seq 200); do [[ -s $e2e_work/display ]] && break; sleep 0.05; done
  [[ -s $e2e_work/display ]] || e2e_fail "Xvfb did not start: $(cat "$e2e_work/xvfb.log")"
  export DISPLAY=:$(head -n1 "$e2e_work/display")
  unset WAYLAND_DISPLAY QT_QPA_PLATFORM SESSION_MANAGER
  export XDG_RUNTIME_DIR=$e2e_work/runtime HOME=$e2e_work/home LC_ALL=C.UTF-8
  mkdir -m 700 "$XDG_RUNTIME_DIR" "$HOME"

  openbox --sm-disable >"$e2e_work/wm.log" 2>&1 </dev/null &
  e2e_pids+=($!)
  e2e_wait 5 xprop -root _NET_SUPPORTING_WM_CHECK || e2e_fail "window manager did not start"
}

# e2e_wait SECONDS COMMAND...: polls COMMAND every 50 ms until it succeeds.
e2e_wait() {
  local seconds=$1
  shift
  local tries=$((seconds * 20))
  for ((t = 0; t < tries; t++)); do
    if "$@" 2>/dev/null | grep -q -v 'not found\|no such atom'; then return 0; fi
    sleep 0.05
  done
  return 1
}

# e2e_start PROGRAM: starts an installed program; its pid is in e2e_pid.
e2e_start() {
  "$e2e_prefix/bin/$1" >"$e2e_work/$1.log" 2>&1 </dev/null &
  e2e_pid=$!
  e2e_pids+=("$e2e_pid")
}

# e2e_window TITLE [SECONDS]: the id of the visible window whose title is exactly TITLE.
e2e_window() {
  local title=$1 seconds=${2:-10} id pattern
  pattern="^$(printf '%s' "$title" | sed 's/[][\.*^$?+(){}|]/\\&/g')\$"
  for ((t = 0; t < seconds * 20; t++)); do
    id=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n1 || true)
    [[ -n $id ]] && { echo "$id"; return 0; }
    sleep 0.05
  done
  e2e_fail "no window titled \"$title\""
}

# e2e_gone TITLE [SECONDS]: succeeds once no visible window has that title.
e2e_gone() {
  local title=$1 seconds=${2:-10} pattern
  pattern="^$(printf '%s' "$title" | sed 's/[][\.*^$?+(){}|]/\\&/g')\$"
  for ((t = 0; t < seconds * 20; t++)); do
    xdotool search --onlyvisible --name "$pattern" >/dev/null 2>&1 || return 0
    sleep 0.05
  done
  e2e_fail "window \"$title\" is still there"
}

# e2e_titles: the titles of every visible top-level window, one per line.
e2e_titles() {
  local id
  for id in $(xdotool search --onlyvisible --name '' 2>/dev/null); do xdotool getwindowname "$id"; done
}

e2e_focus() {
  xdotool windowactivate --sync "$1" >/dev/null 2>&1 || xdotool windowfocus --sync "$1"
  sleep 0.1
}

# e2e_keys WINDOW KEY...: key presses (xdotool names: Return, Tab, BackSpace, 7, alt+f...).
e2e_keys() {
  local window=$1
  shift
  e2e_focus "$window"
  xdotool key --clearmodifiers --delay 30 "$@"
  sleep 0.1
}

# e2e_type WINDOW TEXT: types TEXT into the focused control of WINDOW.
e2e_type() {
  e2e_focus "$1"
  xdotool type --clearmodifiers --delay 30 "$2"
  sleep 0.1
}

# e2e_click WINDOW X_TWIPS Y_TWIPS: a left click at a point of the window's client area, in twips
# (the programs run at 96 dpi here: 15 twips to the pixel).
e2e_click() {
  local window=$1 x=$(($2 / 15)) y=$(($3 / 15))
  e2e_focus "$window"
  xdotool mousemove --window "$window" "$x" "$y" click 1
  sleep 0.15
}

e2e_shot() {
  [[ -n ${DISPLAY:-} && -n ${e2e_shots:-} ]] || return 0
  import -window root "$e2e_shots/$1.png" 2>/dev/null
}

e2e_alive() { kill -0 "$1" 2>/dev/null; }

# e2e_ended PID [SECONDS]: succeeds once the process has ended.
e2e_ended() {
  local pid=$1 seconds=${2:-10}
  for ((t = 0; t < seconds * 20; t++)); do
    e2e_alive "$pid" || return 0
    sleep 0.05
  done
  e2e_fail "process $pid did not end"
}
