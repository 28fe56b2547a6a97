#!/usr/bin/env bash
# Builds the benchmarks in Release into build-bench/, runs them and prints one table with the
# machine's load, as it is shared: start-up and pick timing against their references, and what
# the programs of bench/ measure. Environment: BENCH_STARTUP_RUNS (10), BENCH_PICKS (20).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
root=$PWD
source scripts/checks.sh
build=$root/build-bench
startup_runs=${BENCH_STARTUP_RUNS:-10} picks=${BENCH_PICKS:-20}
class_dir=$root/examples/utf8 workbook_dir=$root/examples/workbook
work=$(mktemp -d) xvfb_pid='' program_pid='' busy_pids=()

stop() { kill "$@" 2>/dev/null || true; wait "$@" 2>/dev/null || true; }
trap 'stop "${busy_pids[@]}" $program_pid $xvfb_pid; rm -rf "$work"' EXIT
trap 'exit 130' INT TERM
say() { printf '\n=== %s\n' "$*"; }
load() { cut -d' ' -f1-3 /proc/loadavg; }
# Busy and total jiffies of the whole machine, to tell how busy it was over a stretch.
cpu_sample() { awk '/^cpu / {print $2 + $3 + $4 + $7 + $8, $2 + $3 + $4 + $5 + $6 + $7 + $8}' /proc/stat; }
median() { sort -g | awk '{v[NR] = $1} END {if (NR == 0) exit 1
    print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
# The value of key=value in a line of output.
field() { tr ' ' '\n' | sed -n "s/^$1=//p"; }

bash scripts/install-deps.sh
say "Build (Release) in $build"
cmake --preset bench >"$work/configure.log" || { cat "$work/configure.log"; exit 1; }
cmake --build --preset bench --parallel "$(nproc)"
tombolix=$build/src/tombolix bare=$build/bench/bare_window probe=$build/bench/first_paint

load_before=$(load) cpu_before=$(cpu_sample)
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$work/runtime}
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

say "The draw engine, workbook lookups, the group view and names to the speech service"
ctest --preset bench | tee "$work/benchmarks.txt" || true

say "Start-up under Xvfb: $startup_runs runs each, in turn, after one warm-up each"
# One server for every run; a black root lets the probe tell the first frame from the screen.
start_xvfb 1280x800x24 -br || exit 1
export QT_QPA_PLATFORM=xcb

startup()
{
    (cd "$class_dir" && timeout 60 "$probe" --timeout-ms 30000 -- "${@:2}") \
        2>>"$work/startup-stderr.log" | tee -a "$work/startup-$1.txt"
}
# Copies of the class, remembered with 30 turns saved, read aloud and plain; 12 classes in a folder.
remember=$work/remember speak=$work/speak plain=$work/plain classes=$work/classes history=$work/history
for dir in "$remember" "$speak" "$plain"; do mkdir "$dir" && cp "$class_dir"/* "$dir"; done
printf 'Remember=1\r\n' >>"$remember/rand.ini" && printf 'Speak=1\r\n' >>"$speak/rand.ini"
# No speech service answers and none is started in $HOME; it would come after the first paint.
export SPEECHD_ADDRESS=unix_socket:$work/no-speech-service SPEECHD_CMD=false
{ echo 'Tombolix turns: picked this round'; head -n 30 "$class_dir/class.txt"; } >"$remember/turns.txt"
# The same with a term's history of a big class, which start-up must not read.
cp -r "$remember" "$history" && awk 'BEGIN { printf "\357\273\277Date,Time,Number,Name\r\n"; for (i = 0; i < 40000; i++)
    printf "2026-09-%02d,08:%02d,%d,陳大文\r\n", i % 28 + 1, i % 60, i % 40 + 1 }' >"$history/history.csv"
for n in $(seq 12); do mkdir -p "$classes/三年${n}班" && cp "$class_dir"/* "$classes/三年${n}班"; done
programs=(tombolix bare label remember chooser workbook speak plain history)
declare -A command=([tombolix]="$tombolix" [bare]="$bare" [label]="$bare --label"
    [remember]="$tombolix $remember" [chooser]="$tombolix $classes"
    [workbook]="$tombolix $workbook_dir" [speak]="$tombolix $speak" [plain]="$tombolix $plain"
    [history]="$tombolix $history")
for name in "${programs[@]}"; do
    # shellcheck disable=SC2086 # the command is a program and its arguments
    startup "$name" ${command[$name]} >/dev/null || true
    : >"$work/startup-$name.txt"
done
for run in $(seq "$startup_runs"); do
    # The order turns every run, so none always follows the same other.
    for i in "${!programs[@]}"; do
        name=${programs[(run + i) % ${#programs[@]}]}
        # shellcheck disable=SC2086
        printf 'run %2d %-8s %s\n' "$run" "$name" "$(startup "$name" ${command[$name]} || true)"
    done
done
declare -A paint rss cpu count size
for name in "${programs[@]}"; do
    count[$name]=$(wc -l <"$work/startup-$name.txt")
    ((count[$name] > 0)) || { echo "no start-up of $name succeeded" >&2; cat "$work/startup-stderr.log" >&2; exit 1; }
    paint[$name]=$(field first_paint_ms <"$work/startup-$name.txt" | median)
    rss[$name]=$(field max_rss_kb <"$work/startup-$name.txt" | median)
    cpu[$name]=$(field cpu_ms <"$work/startup-$name.txt" | median)
    size[$name]=$(field size <"$work/startup-$name.txt" | head -n 1)
done

say "Start-up on bad workbooks: peak memory up to the error dialog, 3 runs each"
# Each is a class folder of its own; the bombs, the long sheet and the deep ones are made here,
# being large.
timeout 120 "$build/bench/bench_bad_workbooks" "$work"
book=$workbook_dir/class.xlsx
head -c "$(($(stat -c %s "$book") / 2))" "$book" >"$work/truncated.xlsx"
bad=(encrypted.xlsx encrypted.ods old.xlsx truncated.xlsx blanks-bomb.xlsx name-bomb.xlsx
    rows-40000.xlsx deep-closed.xlsx deep-open.xlsx no-such-sheet)
for name in "${bad[@]}"; do
    file=$work/$name extra=''
    case $name in
    encrypted.* | old.xlsx) file=$root/tests/files/workbooks/$name ;;
    no-such-sheet) file=$book extra=$'Sheet=沒有這張表\r\n' ;;
    esac
    mkdir "$work/bad-$name" && cp "$file" "$work/bad-$name/"
    printf 'File=%s\r\nMaxClassNo=40\r\n%s' "${file##*/}" "$extra" >"$work/bad-$name/rand.ini"
    for run in 1 2 3; do
        printf 'run %d %-16s %s\n' "$run" "$name" \
            "$(startup "bad-$name" "$tombolix" "$work/bad-$name" || true)"
    done
    rss[bad-$name]=$(field max_rss_kb <"$work/startup-bad-$name.txt" | median || true)
    size[bad-$name]=$(field size <"$work/startup-bad-$name.txt" | head -n 1)
done
load_startup=$(load)

say "Idle: context switches of tombolix over 10 s once a pick is over"
# tombolix reads rand.ini from the folder it starts in.
(cd "$class_dir" && exec "$tombolix") 2>>"$work/idle-stderr.log" &
program_pid=$!
# The context switches of all its threads.
switches() { awk '/ctxt_switches/ {s += $2} END {print s}' /proc/"$program_pid"/task/*/status; }
window=$(wait_for_window 30 --onlyvisible --pid "$program_pid")
[[ -n $window ]] || { echo "tombolix showed no window" >&2; exit 1; }
before_pick=$(switches)
xdotool windowfocus --sync "$window" key Return
# The longest pick of the 40-student example: (69 + 2) x 50 ms + 7 x 75 ms = 4.1 s.
sleep 6
after_pick=$(switches) && sleep 10 && after_idle=$(switches)
pick_switches=$((after_pick - before_pick)) idle_switches=$((after_idle - after_pick))
echo "during the pick (6 s): $pick_switches switches; idle 10 s after it: $idle_switches"
stop "$program_pid" "$xvfb_pid"
program_pid='' xvfb_pid='' && unset DISPLAY
((pick_switches >= 50)) \
    || { echo "the Return key started no pick: the idle count is not after a pick" >&2; idle_switches="no pick"; }
# pick_timing NAME FOLDER: $picks picks of the class in FOLDER, saved as pick-NAME.txt.
pick_timing() { QT_QPA_PLATFORM=offscreen timeout 600 "$build/bench/bench_pick_timing" "$2" \
    "$picks" 2>>"$work/pick-stderr.log" | tee "$work/pick-$1.txt"; }
say "Pick timing: $picks real picks of the real window, offscreen, idle machine"
pick_timing idle "$class_dir"
load_pick_idle=$(load)
say "Pick timing: $picks picks of the class with Remember=1, a new round, idle machine"
rm -f "$remember/turns.txt"
pick_timing remember "$remember"

say "Pick timing: $picks picks beside two CPU-bound processes"
for _ in 1 2; do yes >/dev/null & busy_pids+=($!); done
pick_timing busy "$class_dir"
load_pick_busy=$(load)
stop "${busy_pids[@]}" && busy_pids=()

load_after=$(load) cpu_after=$(cpu_sample)
busy_pct=$(awk -v a="$cpu_before" -v b="$cpu_after" 'BEGIN {
    split(a, x, " "); split(b, y, " "); printf "%.0f", 100 * (y[1] - x[1]) / (y[2] - x[2]) }')

# The table.
row() { printf '| %-34s | %12s | %12s | %13s | %7s | %-4s |\n' "$@"; }
verdict() { awk -v v="$1" -v g="$2" 'BEGIN { print (v != "" && v + 0 <= g + 0) ? "yes" : "NO" }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2fx", a / b }'; }
abs() { awk -v v="$1" 'BEGIN { printf "%.3f", (v < 0) ? -v : v }'; }

rss_ratio=$(ratio "${rss[tombolix]}" "${rss[bare]}")
dev_idle=$(field median_dev_pct <"$work/pick-idle.txt")
dev_remember=$(awk -v a="$(field median_dev_pct <"$work/pick-remember.txt")" -v b="$dev_idle" \
    'BEGIN { printf "%.3f", a - b }')
idle_met=NO
[[ $idle_switches =~ ^[0-9]+$ ]] && ((idle_switches <= 1)) && idle_met=yes

say "Results"
echo "machine: $(nproc) CPUs; load average (1, 5, 15 min) before: $load_before;" \
    "after start-up: $load_startup; after idle picks: $load_pick_idle;" \
    "during busy picks: $load_pick_busy; after: $load_after;" \
    "CPU busy over the whole run: $busy_pct %"
echo
row "metric" "tombolix" "reference" "ratio / dev" "goal" "met?"
row "----------------------------------" "------------" "------------" "-------------" \
    "-------" "----"
mib() { awk -v k="$1" 'BEGIN { printf "%.1f MiB", k / 1024 }'; }
# paint_row METRIC PROGRAM REFERENCE GOAL: first paints and their ratio against the goal.
paint_row() { local r; r=$(ratio "${paint[$2]}" "${paint[$3]}")
    row "$1" "${paint[$2]} ms" "${paint[$3]} ms" "$r" "<=${4}x" "$(verdict "${r%x}" "$4")"; }
paint_row "start-up to first paint, median" tombolix bare 1.25
row "peak RSS at start-up, median" "$(mib "${rss[tombolix]}")" "$(mib "${rss[bare]}")" \
    "$rss_ratio" "<=1.15x" "$(verdict "${rss_ratio%x}" 1.15)"
row "  processor time of start-up" "${cpu[tombolix]} ms" "${cpu[bare]} ms" \
    "$(ratio "${cpu[tombolix]}" "${cpu[bare]}")" "-" "-"
row "  first paint vs window + 1 label" "${paint[tombolix]} ms" "${paint[label]} ms" \
    "$(ratio "${paint[tombolix]}" "${paint[label]}")" "-" "-"
row "  peak RSS vs window + 1 label" "$(mib "${rss[tombolix]}")" "$(mib "${rss[label]}")" \
    "$(ratio "${rss[tombolix]}" "${rss[label]}")" "-" "-"
paint_row "start-up, Remember=1 and 30 turns" remember tombolix 1.1
paint_row "start-up, chooser of 12 classes" chooser tombolix 1.25
paint_row "start-up, Speak=1 vs its copy" speak plain 1.05
row "  processor time, Speak=1" "${cpu[speak]} ms" "${cpu[plain]} ms" \
    "$(ratio "${cpu[speak]}" "${cpu[plain]}")" "-" "-"
# slowest_row METRIC NAME GOAL: a bench test's slowest NAME_max_ms against GOAL ms, and its median.
slowest_row() { local max; max=$(field "$2_max_ms" <"$work/benchmarks.txt")
    row "$1" "$max ms" "-" "median $(field "$2_median_ms" <"$work/benchmarks.txt")" "<=$3 ms" \
        "$(verdict "$max" "$3")"; }
# The slowest of the names must reach the service in time; a pick is revealed once.
slowest_row "name to speech service, slowest" reach 50
row "  service start, on its own thread" "$(field start_ms <"$work/benchmarks.txt") ms" "-" "-" "-" "-"
slowest_row "group of 10 laid out, 1920 x 1080" layout 16
row "  drawn first, then again" "$(field drawn_median_ms <"$work/benchmarks.txt") ms" \
    "$(field redrawn_median_ms <"$work/benchmarks.txt") ms" "-" "-" "-"
paint_row "start-up, a 40,000-row history" history remember 1.1
slowest_row "  a row appended to it, slowest" append 5
slowest_row "  class list opened on it, slowest" list 100
# pick_row METRIC NAME GOAL: the median pick of pick-NAME.txt against its nominal ticks.
pick_row() { local file=$work/pick-$2.txt dev; dev=$(field median_dev_pct <"$file")
    row "$1" "$(field median_ms <"$file") ms" "$(field median_nominal_ms <"$file") ms" "${dev}%" \
        "<=$3%" "$(verdict "$(abs "$dev")" "$3")"; }
pick_row "pick time, median, idle" idle 2
row "pick deviation, Remember=1, idle" "$(field median_dev_pct <"$work/pick-remember.txt")%" \
    "${dev_idle}%" "${dev_remember}pp" "<=2pp" "$(verdict "$(abs "$dev_remember")" 2)"
pick_row "pick time, median, 2 busy procs" busy 5
row "wake-ups in 10 s idle after a pick" "$idle_switches" "-" "-" "<=1" "$idle_met"
row "draw engine, per pick (99 class)" "$(field median_ns_per_pick <"$work/benchmarks.txt") ns" "-" \
    "-" "-" "-"
paint_row "start-up, workbook class" workbook tombolix 1.15
row "  processor time, workbook class" "${cpu[workbook]} ms" "${cpu[tombolix]} ms" \
    "$(ratio "${cpu[workbook]}" "${cpu[tombolix]}")" "-" "-"
lookup=$(field workbook_median_ms <"$work/benchmarks.txt")
text_lookup=$(field text_median_ms <"$work/benchmarks.txt")
row "name lookup, 40-student workbook" "$lookup ms" "$text_lookup ms" \
    "$(ratio "$lookup" "$text_lookup")" "<=10 ms" "$(verdict "$lookup" 10)"
# Peak memory on each bad workbook against the good one; the bad one must have shown a window
# other than the main window (the error dialog).
for name in "${bad[@]}"; do
    more=$(awk -v b="${rss[bad-$name]}" -v g="${rss[workbook]}" \
        'BEGIN { if (b != "") printf "%+.1f MB", (b - g) * 1024 / 1e6 }')
    met=$(verdict "${more% MB}" 100) shown=-
    [[ -z ${rss[bad-$name]} ]] || shown=$(mib "${rss[bad-$name]}")
    [[ ${size[bad-$name]} != "${size[workbook]}" ]] || met="NO (no dialog)"
    row "peak RSS, $name" "$shown" "$(mib "${rss[workbook]}")" "${more:--}" "<=100MB" "$met"
done
echo
echo "good start-ups: $(for n in "${programs[@]}"; do printf '%s %s, ' "$n" "${count[$n]}"; done)" \
    "3 on each bad workbook; pick timing: $picks picks each; draw: $(field redraws_per_pick \
    <"$work/benchmarks.txt") redraws per pick, $(field last_pick_ns <"$work/benchmarks.txt") ns" \
    "for a cycle's last; workbook lookups of at most $(field workbook_max_ms <"$work/benchmarks.txt") ms"
