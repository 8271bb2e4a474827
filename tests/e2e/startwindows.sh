#!/usr/bin/env bash
# The start window of a drill and of a worksheet program, driven from outside: the background
# behind it, a click on the background that brings back the one start window, and the two exits.
source "$(dirname "$0")/lib.sh"
e2e_begin startwindows

check_program() {
  local program=$1 title=$2 how=$3
  e2e_start "$program"
  local pid=$e2e_pid start
  start=$(e2e_window "$title")
  e2e_window "$program" >/dev/null # the background, titled apart
  e2e_shot "$program-start"

  # A click on the background, outside the start window, raises the same start window.
  xdotool mousemove 5 1015 click 1
  sleep 0.3
  [[ $(xdotool search --onlyvisible --name "^$title\$" | wc -l) -eq 1 ]] ||
    e2e_fail "$program: the background click left other than one start window"
  [[ $(xdotool getactivewindow) == "$start" ]] || e2e_fail "$program: the start window is not in front"

  case $how in
    closebox) e2e_keys "$start" alt+F4 ;;
    menu)
      # The file menu is the first of the menu bar, "Esci" its only entry.
      e2e_click "$start" 200 150
      sleep 0.3
      xdotool key Down Return
      ;;
  esac
  e2e_ended "$pid"
  ! xdotool search --onlyvisible --name "^$program\$" >/dev/null 2>&1 ||
    e2e_fail "$program: the background outlived the program"
}

check_program tallyquad Zentora closebox
check_program sheetsplit "     STAMPA SCHEDE" menu
echo "start windows: ok"
