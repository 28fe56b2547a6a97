# shellcheck shell=bash disable=SC2154 # wine, app, shots, window_timeout and pid come from the caller
# Sourced by scripts/wine-test.sh: how its checks drive Tombolix.exe under Wine and Xvfb (start
# it and find its window, type into it, take its picture, close it).

# X hands an ended program's window ids to the next one, so windows are told apart by process.
windows_of() { find_windows --all --onlyvisible --pid "$1" --name 'Tombolix'; }
# What is on the screen, for a check that did not find what it waited for.
show_screen()
{
    local id
    for id in $(find_windows --onlyvisible --name 'Tombolix'); do
        echo "      on screen: '$(xdotool getwindowname "$id")' of process" \
            "$(xdotool getwindowpid "$id" 2>/dev/null)" >&2
    done
    import -silent -window root "$shots/screen-$((checks_passed + checks_failed + 1)).png"
}
# Each check starts on an empty screen: what an earlier one left open would be in its pictures.
empty_screen()
{
    local _
    for _ in $(seq 50); do
        find_windows --onlyvisible --name 'Tombolix' >/dev/null || return 0
        sleep 0.2
    done
    echo "      a window was left open" >&2 && show_screen && return 1
}
# open_program FOLDER TITLE [ARGUMENT...]: starts Tombolix.exe in FOLDER and waits for its window
# whose title matches; sets pid and window. Without one, shows the screen and ends the program.
open_program()
{
    local folder=$1 title=$2
    shift 2
    empty_screen || return 1
    (cd "$folder" && exec "${wine[@]}" "$app/Tombolix.exe" "$@") >/dev/null 2>&1 &
    pid=$!
    window=$(wait_for_window "$window_timeout" --onlyvisible --all --pid "$pid" --name "$title") \
        && return 0
    echo "      no window in $folder" >&2 && show_screen
    end_program
    return 1
}
# Asks the program to close, as Windows does at log-off, and returns its exit status once it has
# ended (124 if it had to be ended by force).
end_program()
{
    "${wine[@]}" taskkill /im Tombolix.exe >/dev/null 2>&1
    wait_for_exit "$window_timeout" "$pid"
}
# Saves the window's picture (the window alone, as the screen shows it).
shoot()
{
    local geometry
    geometry=$(xdotool getwindowgeometry --shell "$1") && eval "$geometry" \
        && import -silent -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$2"
}

same_picture() { [[ $(compare -metric AE "$1" "$2" null: 2>&1) == 0 ]]; }
different_picture() { ! same_picture "$@"; }
# press KEY...: the keys, as typed into $window.
press() { xdotool windowfocus --sync "$window" 2>/dev/null; xdotool key --clearmodifiers "$@"; }
