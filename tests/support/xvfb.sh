# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests' scripts, the benchmarks and tools/headless-shot: a virtual X display, a
# window manager on it, and waits on what the screen shows.
# start_xvfb LOG [XVFB_ARGUMENT]...: starts Xvfb on a display number of its own and sets DISPLAY
# and xvfb_pid; returns 1 when no server came up.
# The number is drawn at random far from the low ones that -displayfd hands out in turn: a
# number freed a moment ago by a server still closing could be taken while that server took
# away the new one's socket, and the test's clients then lost their display. The server is ready
# once it answers; a number already taken, or a server that does not answer, means another try.
# polls SECONDS: how many polls 50 ms apart make SECONDS, times TEST_TIME_FACTOR when that is
# set above 1, as the C++ tests scale their limits for a slower machine.
polls() {
  awk -v s="$1" -v f="${TEST_TIME_FACTOR:-1}" 'BEGIN { if (f + 0 < 1) f = 1; printf "%d\n", s * 20 * f }'
}

start_xvfb() {
  local log=$1 number ready=false
  shift
  xvfb_pid=
  for _ in 1 2 3 4 5; do
    number=$((200 + RANDOM % 30000))
    [[ -e /tmp/.X$number-lock || -e /tmp/.X11-unix/X$number ]] && continue
    Xvfb ":$number" "$@" -nolisten tcp -noreset >"$log" 2>&1 </dev/null &
    xvfb_pid=$!
    for _ in $(seq "$(polls 10)"); do
      kill -0 "$xvfb_pid" 2>/dev/null || break
      if DISPLAY=":$number" xprop -root >/dev/null 2>&1; then ready=true; break; fi
      sleep 0.05
    done
    $ready && break
    kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=
  done
  $ready || return 1
  export DISPLAY=:$number
}

# start_window_manager LOG [NAME]: starts the window manager NAME (openbox when not given) on
# DISPLAY and sets wm_pid; returns once it has taken the screen (it names its check window on
# the root), 1 when it ended or did not within twenty seconds.
start_window_manager() {
  local log=$1 name=${2:-openbox}
  local -a arguments
  case $name in
    openbox) arguments=(--sm-disable) ;;
    *) echo "start_window_manager: no such window manager: $name" >&2; return 1 ;;
  esac
  "$name" "${arguments[@]}" >"$log" 2>&1 </dev/null &
  wm_pid=$!
  for _ in $(seq "$(polls 20)"); do
    kill -0 "$wm_pid" 2>/dev/null || return 1
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.05
  done
  return 1
}

# screen_sum [WINDOW]: a checksum of what the window (the whole screen when not given) shows now.
screen_sum() {
  import -window "${1:-root}" rgb:- 2>/dev/null | md5sum
}

# wait_steady [WINDOW]: returns once the window (or the screen) shows the same twice in a row,
# as a program has finished painting it; 1 when it still changed after five seconds.
wait_steady() {
  local last now
  last=$(screen_sum "$@")
  for _ in $(seq "$(polls 5)"); do
    sleep 0.05
    now=$(screen_sum "$@")
    [[ $now == "$last" ]] && return 0
    last=$now
  done
  return 1
}

# wait_change SUM [WINDOW]: returns once the window (or the screen) no longer shows what
# screen_sum gave as SUM, as a key or click has been handled; 1 when it did not within ten seconds.
wait_change() {
  local before=$1
  shift
  for _ in $(seq "$(polls 10)"); do
    [[ $(screen_sum "$@") != "$before" ]] && return 0
    sleep 0.05
  done
  return 1
}
