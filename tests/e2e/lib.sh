# Shared by the end-to-end cases (e2e.sh) and the benchmarks (scripts/bench.sh):
# a private X server, a scratch installation, the program started with a
# word, the windows' design as the program has it, windows found by their
# title and shape, clicks placed from the design's twips.
# The display has a small window manager (openbox), as a user's desktop has:
# it frames, places, focuses and activates the windows; E2E_WM=none leaves it
# out. Everything started here is ended by e2e_cleanup, which the callers trap.

E2E_WINDOW_BOUND=${E2E_WINDOW_BOUND:-30}   # seconds to wait for a window
E2E_EXIT_BOUND=${E2E_EXIT_BOUND:-15}       # seconds to wait for the program to end
E2E_SETTLE_MS=${E2E_SETTLE_MS:-200}        # a window's pixels unchanged this long have settled

e2e_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
prog_pid=""
xvfb_pid=""
wm_pid=""
work=""

die() {
    echo "FAIL: $*" >&2
    [ -n "$work" ] && [ -s "$work/program.log" ] && { echo "--- program output:" >&2; tail -n 20 "$work/program.log" >&2; }
    exit 1
}

now_ms() { echo $(( $(date +%s%N) / 1000000 )); }

e2e_cleanup() {
    if [ -n "$prog_pid" ] && kill -0 "$prog_pid" 2>/dev/null; then
        kill "$prog_pid" 2>/dev/null
        local i
        for i in $(seq 40); do
            kill -0 "$prog_pid" 2>/dev/null || break
            sleep 0.05
        done
        kill -9 "$prog_pid" 2>/dev/null
    fi
    [ -n "$prog_pid" ] && wait "$prog_pid" 2>/dev/null
    if [ -n "$wm_pid" ]; then
        kill "$wm_pid" 2>/dev/null
        wait "$wm_pid" 2>/dev/null
    fi
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null
        wait "$xvfb_pid" 2>/dev/null
    fi
    if [ -n "$work" ] && [ -z "${E2E_KEEP:-}" ]; then
        chmod -R u+w "$work" 2>/dev/null
        rm -rf "$work"
    fi
}

# A work folder of our own; the caller traps e2e_cleanup on EXIT.
e2e_workdir() {
    work=$(mktemp -d "${TMPDIR:-/tmp}/quorva-e2e.XXXXXX") || die "no temporary folder"
    mkdir -m 700 "$work/run"
}

# Starts our own Xvfb on a display number it picks free and exports DISPLAY.
start_display() {
    for tool in Xvfb xdotool import; do
        command -v "$tool" >/dev/null || die "$tool is missing: run scripts/deps.sh"
    done
    local help
    help=$(Xvfb -help 2>&1)
    if grep -q -- -displayfd <<<"$help"; then
        # The server binds the first free number itself, so parallel cases
        # cannot race for one; it writes the number once it accepts clients.
        Xvfb -displayfd 9 -screen 0 1280x1024x24 -nolisten tcp -noreset \
            9>"$work/display" >"$work/xvfb.log" 2>&1 &
        xvfb_pid=$!
        local i
        for i in $(seq 100); do
            grep -q '^[0-9][0-9]*$' "$work/display" 2>/dev/null && break
            kill -0 "$xvfb_pid" 2>/dev/null || die "Xvfb did not start: $(tail -n 3 "$work/xvfb.log")"
            sleep 0.1
        done
        grep -q '^[0-9][0-9]*$' "$work/display" || die "Xvfb gave no display number"
        export DISPLAY=":$(head -n 1 "$work/display")"
    else
        local n
        for n in $(seq 90 250); do
            [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
            Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
            xvfb_pid=$!
            local i
            for i in $(seq 50); do
                [ -e "/tmp/.X11-unix/X$n" ] && break
                kill -0 "$xvfb_pid" 2>/dev/null || break
                sleep 0.1
            done
            if kill -0 "$xvfb_pid" 2>/dev/null && [ -e "/tmp/.X11-unix/X$n" ]; then
                export DISPLAY=":$n"
                break
            fi
            xvfb_pid=""
        done
        [ -n "$xvfb_pid" ] || die "no free display number for Xvfb"
    fi
    xdotool getmouselocation >/dev/null 2>&1 || die "cannot reach Xvfb on $DISPLAY"
    [ "${E2E_WM:-openbox}" = none ] || start_window_manager
}

# Starts openbox on $DISPLAY, with its files in the work folder, and waits
# until it manages the screen (it then names itself on the root window).
start_window_manager() {
    command -v openbox >/dev/null || die "openbox is missing: run scripts/deps.sh"
    mkdir -p "$work/wm"
    HOME="$work/wm" XDG_CONFIG_HOME="$work/wm" XDG_CACHE_HOME="$work/wm" \
        openbox >"$work/wm.log" 2>&1 &
    wm_pid=$!
    local i
    for i in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        kill -0 "$wm_pid" 2>/dev/null || die "openbox did not start: $(tail -n 3 "$work/wm.log")"
        sleep 0.1
    done
    die "openbox did not take the screen"
}

# A scratch copy of the sample installation without any var.ini.
# Sets windir and userdir (UserFolder: the user is "Default", so no sub-folder).
make_installation() {
    local build=$1
    [ -d "$build/sample-lang" ] || die "no catalogues in $build/sample-lang: build the tree first"
    windir=$(bash "$e2e_root/scripts/scratch.sh" "$work/inst" "$build") || die "scratch.sh failed"
    userdir="$work/inst/Variables"
    langdir="$work/inst/Quorva/Lang"
    rm -f "$userdir/var.ini"
}

# Starts the program in the background: start_program PROGRAM [ARGS...].
start_program() {
    local program=$1
    shift
    [ -x "$program" ] || die "no program at $program"
    LC_ALL="${program_locale:-C.UTF-8}" WINDIR="$windir" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/run" HOME="$work" \
        "$program" "$@" >>"$work/program.log" 2>&1 &
    prog_pid=$!
}

program_running() { kill -0 "$prog_pid" 2>/dev/null; }

# Waits for the program to end by itself; fails after the bound.
# Sets prog_rc.
wait_exit() {
    local bound=${1:-$E2E_EXIT_BOUND}
    local end=$(( $(now_ms) + bound * 1000 ))
    while program_running; do
        [ "$(now_ms)" -lt "$end" ] || die "the program did not end within ${bound}s"
        sleep 0.05
    done
    wait "$prog_pid"
    prog_rc=$?
    prog_pid=""
}

# Text of catalogue entry N of language LANG (line N, from its 6th character,
# trimmed), in UTF-8.
catalogue_entry() {
    local n=$1 lang=$2
    sed -n "${n}p" "$langdir/QuorvaMsg_$lang.txt" | tr -d '\r' | cut -c6- |
        iconv -f CP1252 -t UTF-8 | sed -e 's/^ *//' -e 's/ *$//'
}

# A window title of the design in language LANG: title_text TITLE LANG,
# TITLE being a catalogue entry number or "=" and a text no entry replaces.
title_text() {
    case $1 in
        =*) echo "${1#=}" ;;
        *) catalogue_entry "$1" "$2" ;;
    esac
}

# --- the windows as designed ---------------------------------------------

# Reads the design of every window of build BUILD into `design`, as its
# tool windowdesign prints it from the program's own tables
# (tests/support/windowdesign.cpp): a line per window, per named control and
# per tab control, in twips.
read_design() {
    local tool=$1/tests/windowdesign
    [ -x "$tool" ] || die "no $tool: build the tree first"
    design=$("$tool") || die "$tool failed"
}

# Sets d_class, d_w and d_h (its client area, twips) and d_title (as
# title_text takes it) of window WINDOW, a class name or a page word.
window_design() {
    local kind word
    IFS=$'\t' read -r kind d_class word d_w d_h d_title < <(
        awk -F'\t' -v w="$1" '$1 == "window" && ($2 == w || $3 == w) { print; exit }' <<<"$design")
    [ "$kind" = window ] || die "the program has no window $1"
}

# The line of KIND (control, tabs) named NAME of window WINDOW (a class name
# or a page word), without its first three fields; returns 1 without one.
design_line() {
    awk -F'\t' -v k="$1" -v w="$2" -v n="$3" '
        $1 == "window" { c = ($2 == w || $3 == w) ? $2 : "" }
        c != "" && $1 == k && $2 == c && $3 == n { $1 = $2 = $3 = ""; print substr($0, 4); found = 1; exit }
        END { exit !found }' <<<"$design"
}

# Prints X Y W H, the twips of control NAME in the client area of window
# WINDOW: control_rect WINDOW NAME.
control_rect() {
    design_line control "$1" "$2" || die "window $1 has no control $2"
}

# Prints the number of tabs of tab control NAME of window WINDOW and how
# many of them make a row: tab_layout WINDOW NAME.
tab_layout() {
    design_line tabs "$1" "$2" || die "window $1 has no tab control $2"
}

# Clicks the middle of control NAME of window ID, whose design is that of
# WINDOW: click_control ID WINDOW NAME.
click_control() {
    local rect
    rect=$(control_rect "$2" "$3") || exit 1
    window_design "$2"
    click_twips "$1" $rect "$d_w"
}

# Ids of the program's mapped top-level windows, one a line. Under the
# window manager they are its clients (reparented into its frames, and beside
# its own named window); without one, the named children of the root window.
visible_windows() {
    local id
    if [ -n "$wm_pid" ]; then
        local shown clients
        shown=$(xdotool search --onlyvisible --name '' 2>/dev/null)
        clients=$(xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -o '0x[0-9a-f]*')
        for id in $clients; do
            grep -qx "$(( id ))" <<<"$shown" && echo "$(( id ))"
        done
        return 0
    fi
    for id in $(xdotool search --onlyvisible --maxdepth 1 --name '' 2>/dev/null); do
        [ -n "$(xdotool getwindowname "$id" 2>/dev/null)" ] && echo "$id"
    done
}

# Whether window $1 is mapped.
window_shown() {
    local ids
    ids=$(visible_windows)
    grep -qx "$1" <<<"$ids"
}

window_title() { xdotool getwindowname "$1" 2>/dev/null; }

# Sets WIDTH and HEIGHT (pixels) of window $1.
window_size() {
    eval "$(xdotool getwindowgeometry --shell "$1" 2>/dev/null | grep -E '^(WIDTH|HEIGHT)=')"
}

# Whether WIDTH x HEIGHT (pixels) have the shape of W x H twips, up to the
# pixel rounding (the proportions tell apart windows that share a title).
has_shape() {
    local w=$1 h=$2
    [ "${WIDTH:-0}" -gt 0 ] && [ "${HEIGHT:-0}" -gt 0 ] || return 1
    # |WIDTH*h - HEIGHT*w| <= 2% of WIDTH*h
    local a=$(( WIDTH * h )) b=$(( HEIGHT * w ))
    local d=$(( a > b ? a - b : b - a ))
    [ $(( d * 50 )) -le "$a" ]
}

# The first mapped window titled exactly TITLE, with the shape W x H twips
# when given. Prints its id; returns 1 when there is none. Returns 2 when a
# window so titled has another shape, and none of the sizes OTHERS either
# ("W H" lines, twips: the other windows that have this title): it is the
# window looked for, at another size than designed, and waiting will not
# change that. It then prints what it found, with both sizes.
# Usage: find_window TITLE [W H [OTHERS]]
find_window() {
    local title=$1 w=${2:-} h=${3:-} others=${4:-} id odd="" ow oh
    for id in $(visible_windows); do
        [ "$(window_title "$id")" = "$title" ] || continue
        if [ -n "$w" ]; then
            window_size "$id" || continue
            if ! has_shape "$w" "$h"; then
                odd="the window \"$title\" is ${WIDTH}x${HEIGHT} pixels, not as designed: ${w}x${h} twips, ${WIDTH}x$(( WIDTH * h / w )) pixels at its width"
                while read -r ow oh; do
                    [ -n "$ow" ] && has_shape "$ow" "$oh" && odd=""
                done <<<"$others"
                continue
            fi
        fi
        echo "$id"
        return 0
    done
    [ -z "$odd" ] && return 1
    echo "$odd"
    return 2
}

# Waits until find_window succeeds; prints the id. Fails when the program
# ends meanwhile or after the bound, and at once when the window is there
# at another size than designed, saying so.
# Usage: wait_window TITLE [W H [OTHERS]]
wait_window() {
    local found end=$(( $(now_ms) + E2E_WINDOW_BOUND * 1000 ))
    while :; do
        found=$(find_window "$@")
        case $? in
            0) echo "$found"; return 0 ;;
            2) echo "$found" >&2; return 1 ;;
        esac
        program_running || return 1
        [ "$(now_ms)" -lt "$end" ] || return 1
        sleep 0.05
    done
}

# The sizes "W H" (twips) of the other windows of the design that have the
# title of window WINDOW (a class name or a page word), one a line.
shared_title_sizes() {
    awk -F'\t' -v w="$1" '
        $1 == "window" { title[$2] = $6; size[$2] = $4 " " $5; if ($2 == w || $3 == w) c = $2 }
        END { for (k in title) if (k != c && title[k] == title[c]) print size[k] }' <<<"$design"
}

# Waits for window WINDOW of the design (a class name or a page word),
# titled in language LANG, and prints its id: wait_designed WINDOW LANG.
wait_designed() {
    window_design "$1"
    wait_window "$(title_text "$d_title" "$2")" "$d_w" "$d_h" "$(shared_title_sizes "$1")"
}

# Waits until window $1 is no longer mapped.
wait_window_gone() {
    local id=$1 end=$(( $(now_ms) + E2E_WINDOW_BOUND * 1000 ))
    while window_shown "$id"; do
        [ "$(now_ms)" -lt "$end" ] || return 1
        sleep 0.05
    done
}

# Whether the keys typed now reach window $1: it has the X input focus, or
# without a window manager the root window has it (as after a window on
# top closed) and the pointer is over window $1.
has_keyboard() {
    local focus root
    focus=$(xdotool getwindowfocus 2>/dev/null)
    [ "$focus" = "$1" ] && return 0
    [ -z "$wm_pid" ] || return 1
    root=$(xwininfo -root | awk '/Window id:/ { print $4 }')
    [ "$focus" = "$(( root ))" ] && [ "$(xdotool getmouselocation --shell | grep '^WINDOW=')" = "WINDOW=$1" ]
}

# Waits until window $1 has the keyboard; fails after the bound. Keys sent
# after that reach it, after every earlier event.
wait_focus() {
    local end=$(( $(now_ms) + E2E_WINDOW_BOUND * 1000 ))
    until has_keyboard "$1"; do
        [ "$(now_ms)" -lt "$end" ] || die "window $1 did not take the keyboard within ${E2E_WINDOW_BOUND}s"
        sleep 0.02
    done
}

# Gives window $1 the keyboard: through the window manager, as a user's
# click on it would; without one, directly.
focus_window() {
    if [ -n "$wm_pid" ]; then
        timeout 5 xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowactivate "$1"
    else
        timeout 5 xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"
    fi
    wait_focus "$1"
}

# Clicks the middle of a control placed at X,Y with size W x H twips in
# window $1, whose client area is CW twips wide: the twips are scaled by the
# window's real width, whatever the screen's resolution.
click_twips() {
    local id=$1 x=$2 y=$3 w=$4 h=$5 cw=$6
    window_size "$id" || die "window $id is gone"
    local px=$(( (2 * x + w) * WIDTH / (2 * cw) )) py=$(( (2 * y + h) * WIDTH / (2 * cw) ))
    xdotool mousemove --window "$id" "$px" "$py" click 1
}

# Sends keys to window $1 through the keyboard.
press_keys() {
    local id=$1
    shift
    focus_window "$id"
    xdotool key --delay 60 "$@"
}

same_pixels() { [ "$(compare -metric AE "$1" "$2" null: 2>&1)" = 0 ]; }

# Saves window $1, or the part GEOMETRY (WxH+X+Y pixels) of it, as the
# image FILE once its pixels have settled: unchanged for E2E_SETTLE_MS, and
# unlike the image UNLIKE when one is given (after a key or a click that
# changes them). Returns 1 when they have not after the window bound. FILE
# is a PNG, or a PPM (FILE.ppm) when the same pixels must give the same
# bytes.
# Usage: settled_shot ID FILE [UNLIKE [GEOMETRY]]
settled_shot() {
    local id=$1 file=$2 unlike=${3:-} geometry=${4:-}
    local shot="$work/shot.ppm" last="$work/shot-last.ppm" since=""
    local end=$(( $(now_ms) + E2E_WINDOW_BOUND * 1000 ))
    local -a crop=()
    [ -n "$geometry" ] && crop=(-crop "$geometry" +repage)
    mkdir -p "$(dirname "$file")"
    rm -f "$last"
    while :; do
        import -window "$(printf '0x%x' "$id")" "${crop[@]}" "ppm:$shot" 2>>"$work/import.log" ||
            die "import failed for $file"
        if [ -n "$unlike" ] && same_pixels "$shot" "$unlike"; then
            since=""
        elif [ -n "$since" ] && cmp -s "$shot" "$last"; then
            if [ $(( $(now_ms) - since )) -ge "$E2E_SETTLE_MS" ]; then
                case $file in
                    *.ppm) mv "$shot" "$file" ;;
                    *) convert "$shot" "$file" || die "convert failed for $file" ;;
                esac
                return 0
            fi
        else
            since=$(now_ms)
            mv "$shot" "$last"
        fi
        if [ "$(now_ms)" -ge "$end" ]; then
            echo "$(basename "$file"): no settled pixels${unlike:+ other than $(basename "$unlike")} within ${E2E_WINDOW_BOUND}s" >&2
            return 1
        fi
        sleep 0.03
    done
}

# Saves a PNG of window $1 as FILE once it is drawn: screenshot ID FILE [UNLIKE].
screenshot() { settled_shot "$1" "$2" "${3:-}" || die "window $1 was not drawn for $(basename "$2")"; }
