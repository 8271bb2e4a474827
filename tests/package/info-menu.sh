#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# info-menu.sh PROGRAM_DIR SHOT_DIR: on a virtual X display, the start window's "?" opens the
# information program installed beside the program, which shows the programs with their menu
# names; copied alone into a folder of its own, the program answers " File mancante" instead,
# even with the information program on PATH.
set -euo pipefail
programs=$1 shots=$2
mkdir -p "$shots"
work=$(mktemp -d)
pids=()
cleanup() {
  set +e
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

source "$(dirname "$0")/../support/xvfb.sh"
start_xvfb "$work/xvfb.log" -screen 0 1280x1024x24 || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
pids+=("$xvfb_pid")
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
export XDG_RUNTIME_DIR=$work/runtime LC_ALL=C.UTF-8
mkdir -m 700 "$XDG_RUNTIME_DIR"

# waitfor NAME: the id of a mapped window called NAME, within thirty seconds.
waitfor() {
  local id
  for _ in $(seq 600); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1 || true)
    [[ -n $id ]] && { echo "$id"; return 0; }
    sleep 0.05
  done
  return 1
}

# gone NAME: no mapped window is called NAME any more, within ten seconds.
gone() {
  for _ in $(seq 200); do
    [[ -z $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null) ]] && return 0
    sleep 0.05
  done
  return 1
}

# pressinfo WINDOW: "?" is the menu bar's entry after FILE. Opening FILE and moving right
# highlights it; a click in the middle of the highlight presses it, wherever the fonts put it.
# Each step is taken once the screen shows the one before; should no highlight show, the menu
# is closed and opened again.
pressinfo() {
  local x y spot attempt sum
  eval "$(xdotool getwindowgeometry --shell "$1")"
  for attempt in 1 2 3 4; do
    sum=$(screen_sum)
    xdotool mousemove "$((X + 20))" "$((Y + 10))" click 1
    wait_change "$sum" || true
    wait_steady || true
    sum=$(screen_sum)
    xdotool key Right
    wait_change "$sum" || true
    wait_steady || true
    import -window "$1" "$work/menubar.png"
    spot=$(convert "$work/menubar.png" -crop "${WIDTH}x40+0+0" txt:- |
           awk -F'[,:]' 'toupper($0) ~ /#308CC6/ { sx += $1; sy += $2; n++ } END { if (n) printf "%d %d", sx / n, sy / n }')
    if [[ -n $spot ]]; then
      read -r x y <<<"$spot"
      xdotool mousemove --window "$1" "$x" "$y" click 1
      return 0
    fi
    sum=$(screen_sum)
    xdotool key Escape
    wait_change "$sum" || true
  done
  fail "no highlighted entry in the menu bar after FILE"
}

# ocr PNG [WINDOW]: saves the window (or the screen) and reads it back, enlarged for the reader.
ocr() {
  import -window "${2:-root}" "$1"
  convert "$1" -resize 200% "$work/large.png"
  # One thread: side by side with other tests, its worker threads spin for minutes.
  OMP_THREAD_LIMIT=1 timeout 120 tesseract "$work/large.png" - -l ita 2>/dev/null || true
}

# Installed together: "?" opens the information window.
"$programs/tallyquad" >"$work/tallyquad.log" 2>&1 </dev/null &
pids+=($!)
start=$(waitfor Zentora) || fail "tallyquad's start window never appeared: $(cat "$work/tallyquad.log")"
wait_steady "$start" || true
pressinfo "$start"
info=$(waitfor "Informazioni su Aritmetica a scuola") || {
  import -window root "$shots/info-menu-failed.png"
  fail "\"?\" opened no information window (screen in $shots/info-menu-failed.png)"
}
wait_steady "$info" || true
text=$(ocr "$shots/info-window.png" "$info")
for expected in "Come lavora l'alunno" "Zentora esercizi" "Varido schede" "Che cosa si esercita"; do
  [[ $text == *"$expected"* ]] || fail "the information window does not show \"$expected\" ($shots/info-window.png): $text"
done
echo "ok: \"?\" opened the information window ($shots/info-window.png)"
info_pid=$(xdotool getwindowpid "$info")
xdotool windowfocus --sync "$info"
xdotool key Escape
gone "Informazioni su Aritmetica a scuola" || fail "Escape did not close the information window"
# The information program writes where the program that started it does; a sanitizer build
# reports there when it ends.
for _ in $(seq "$(polls 10)"); do kill -0 "$info_pid" 2>/dev/null || break; sleep 0.05; done
kill -0 "$info_pid" 2>/dev/null && fail "the information program went on once its window closed"
if grep -q -E "Sanitizer|runtime error" "$work/tallyquad.log"; then cp "$work/tallyquad.log" "$shots/info-menu-tallyquad.log"; fail "sanitizer report in $shots/info-menu-tallyquad.log"; fi
kill "${pids[-1]}"; wait "${pids[-1]}" 2>/dev/null || true

# Alone in a folder, with the information program reachable through PATH only.
mkdir "$work/alone" "$work/path"
cp "$programs/tallyquad" "$work/alone/"
ln -s "$programs/qolbex.exe" "$work/path/qolbex.exe"
PATH=$work/path:$PATH "$work/alone/tallyquad" >"$work/alone.log" 2>&1 </dev/null &
pids+=($!)
start=$(waitfor Zentora) || fail "the copied tallyquad never showed its start window"
wait_steady "$start" || true
pressinfo "$start"
waitfor Zentora >/dev/null
# The message box carries the program's title too: wait until a second window of that name shows.
for _ in $(seq 600); do
  (( $(xdotool search --onlyvisible --name '^Zentora$' 2>/dev/null | wc -l) >= 2 )) && break
  sleep 0.05
done
# The message shows only when the start was refused, and then nothing was started: painted, it
# is read, and no information window may be there beside it.
wait_steady || true
[[ -z $(xdotool search --onlyvisible --name "^Informazioni su Aritmetica a scuola\$" 2>/dev/null) ]] ||
  fail "the information program was started from PATH"
text=$(ocr "$shots/info-missing.png")
[[ $text == *"File mancante"* ]] || fail "no \" File mancante\" message ($shots/info-missing.png): $text"
echo "ok: without the information program beside it, \"?\" says File mancante ($shots/info-missing.png)"
