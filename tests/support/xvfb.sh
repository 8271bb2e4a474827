# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests' scripts. start_xvfb LOG [XVFB_ARGUMENT]...: starts Xvfb on a display
# number of its own and sets DISPLAY and xvfb_pid; returns 1 when no server came up.
# The number is drawn at random far from the low ones that -displayfd hands out in turn: a
# number freed a moment ago by a server still closing could be taken while that server took
# away the new one's socket, and the test's clients then lost their display. The server is ready
# once it answers; a number already taken, or a server that does not answer, means another try.
start_xvfb() {
  local log=$1 number ready=false
  shift
  xvfb_pid=
  for _ in 1 2 3 4 5; do
    number=$((200 + RANDOM % 30000))
    [[ -e /tmp/.X$number-lock || -e /tmp/.X11-unix/X$number ]] && continue
    Xvfb ":$number" "$@" -nolisten tcp -noreset >"$log" 2>&1 </dev/null &
    xvfb_pid=$!
    for _ in $(seq 200); do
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
