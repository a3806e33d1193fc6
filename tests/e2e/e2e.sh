#!/usr/bin/env bash
# One end-to-end case: the built program on its own X server, started with a
# page word on a scratch installation, driven from outside through the mouse
# and the keyboard, and the files it leaves compared byte for byte with the
# golden files.
# Usage: e2e.sh PROGRAM BUILD_DIR CASE
#   CASE: menu_quit | unknown_words | about_alone | menu_to_general
#         ripa_after_user_change | language_kept_on_return | window_at_another_size
#         hand_edited_ini | copied_over | fifo_ini | lock_in_the_way
#         default_look | focus_cue | centred | no_display
#         rule_tab_header | rule_combo_arrow | list_refused_entry
#         enter_default_button | option_groups | message_in_user_language
#         message_names_host_path
#         tab_keys | option_keys | message_box_keys | captions
#         WORD_defaults | WORD_defaults_comma | WORD_stored | WORD_cancel | WORD_readonly
#         screens_FRA | screens_ENG | screens_DEU | screens_ITA
# Exit status: 0 passed, 1 failed.
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"

[ $# -eq 3 ] || { echo "usage: $0 PROGRAM BUILD_DIR CASE" >&2; exit 2; }
program=$1
build=$2
case_name=$3
data="$here/../data"       # each page's golden files and stored var.ini, shared with the unit tests
fixtures="$here/fixtures"  # the few files that only these cases use
screens=${E2E_SCREENS:-$build/e2e-screens}

# The user's number format is "." unless a case sets program_locale.
export LC_ALL=C.UTF-8
unset LANG LANGUAGE LC_NUMERIC
program_locale=C.UTF-8

# The pages: each page's word, then its AutoLISP file and its folder of
# tests/data. Each window's size, title and controls are the program's own
# design (read_design).
pages='
VGene   VAR_GENE.LSP   general
VArm    VAR_ARM.LSP    rebar
VMetal  VAR_MET.LSP    metal
VTreil  VAR_TREI.LSP   treil
VPrefa  Var_prefa.lsp  prefa
VRipa   VAR_RIPA.LSP   ripa
VMaps   VAR_MAPS.LSP   maps
'

# Loads the row of page word $1 and its window's design into p_* variables:
# p_title, p_w and p_h (the client area), the places (X Y W H) p_ok and
# p_cancel of OK and Annuler and p_tabrect of the tab control, whose p_tabs
# tabs make rows of p_cols.
page_row() {
    local row
    row=$(awk -v w="$1" '$1 == w' <<<"$pages")
    [ -n "$row" ] || die "no page row for $1"
    read -r p_word p_lsp p_data <<<"$row"
    window_design "$p_word"
    p_title=$d_title p_w=$d_w p_h=$d_h
    p_ok=$(control_rect "$p_word" cmdOK) || exit 1
    p_cancel=$(control_rect "$p_word" CmdCancel) || exit 1
    p_tabrect=$(control_rect "$p_word" SSTab1) || exit 1
    read -r p_tabs p_cols < <(tab_layout "$p_word" SSTab1)
}

# File $1 of the page's data folder (the names are those of
# tests/support/testsupport.h); defaults-FORMAT.var.ini is defaults.var.ini
# on a page that writes no real number.
page_data() {
    local file="$data/$p_data/$1"
    case $1 in
        defaults-*.var.ini) [ -f "$file" ] || file="$data/$p_data/defaults.var.ini" ;;
    esac
    [ -f "$file" ] || die "no file $file"
    echo "$file"
}

# The language that the general section of var.ini $1 names (FRA without one).
fixture_lang() {
    local lang=""
    [ -f "$1" ] && lang=$(tr -d '\r' <"$1" | awk -F= '
        /^\[/ { s = tolower($0) == "[var_gene]" } s && tolower($1) == "x_lang" { print $2; exit }')
    echo "${lang:-FRA}"
}

wait_menu() { wait_designed CChoixForm "$1"; }  # prints the menu's id

# Waits for the window of page $p_word in language $1 and prints its id;
# fails as soon as the menu shows instead (the word did not open its page).
wait_page() {
    local lang=$1 title others found menu_title menu_w menu_h end=$(( $(now_ms) + E2E_WINDOW_BOUND * 1000 ))
    title=$(title_text "$p_title" "$lang")
    others=$(shared_title_sizes "$p_word")
    window_design CChoixForm
    menu_title=$(title_text "$d_title" "$lang") menu_w=$d_w menu_h=$d_h
    while :; do
        found=$(find_window "$title" "$p_w" "$p_h" "$others")
        case $? in
            0) echo "$found"; return 0 ;;
            2) die "$found" ;;
        esac
        find_window "$menu_title" "$menu_w" "$menu_h" >/dev/null &&
            die "the menu showed instead of the window \"$title\" of $p_word"
        program_running || die "the program ended without showing the window \"$title\""
        [ "$(now_ms)" -lt "$end" ] || die "no window \"$title\" within ${E2E_WINDOW_BOUND}s"
        sleep 0.05
    done
}

click_page_button() { click_twips "$1" $2 "$p_w"; }  # click_page_button ID "X Y W H"

# Clicks the middle of control $2 of page window $1.
click_page_control() { click_control "$1" "$p_word" "$2"; }

# Compares a file with its golden file, byte for byte.
expect_same() {
    local expected=$1 actual=$2
    [ -f "$expected" ] || die "no golden file $expected"
    [ -f "$actual" ] || die "$(basename "$actual") was not written"
    if ! cmp -s "$expected" "$actual"; then
        echo "--- $expected" >&2
        echo "+++ $actual" >&2
        diff <(iconv -f CP1252 -t UTF-8 "$expected" | cat -A) \
             <(iconv -f CP1252 -t UTF-8 "$actual" | cat -A) | head -n 40 >&2
        die "$(basename "$actual") differs from $(basename "$expected")"
    fi
}

# The files of UserFolder, one a line.
user_files() { (cd "$userdir" && ls -A); }

expect_no_user_files() {
    local files
    files=$(user_files)
    [ -z "$files" ] || die "files were written: $files"
}

expect_clean_end() {
    wait_exit
    [ "$prog_rc" -eq 0 ] || die "the program ended with status $prog_rc"
}

start_case() {
    e2e_workdir
    trap e2e_cleanup EXIT
    start_display
    make_installation "$build"
    read_design "$build"
}

# --- shell cases ---------------------------------------------------------

case_menu_quit() {
    start_case
    start_program "$program"
    local menu
    menu=$(wait_menu FRA) || die "the menu did not open"
    # The menu opens with the focus on Quitter; Enter presses it.
    press_keys "$menu" Return
    expect_clean_end
    expect_no_user_files
}

# Each command line's arguments are separated by "|". The word is compared on
# the command line as given: Qt takes none of its own options (-reverse,
# -style...) out of it.
case_unknown_words() {
    start_case
    local word menu
    local -a args
    for word in vgene "VGene " "VArm|x" VABOUT "" "VArm|-reverse" "VArm|-style|fusion" "-widgetcount|VArm"; do
        echo "command line \"${word//|/ }\""
        if [ -z "$word" ]; then
            args=("")
        else
            IFS='|' read -r -a args <<<"$word"
        fi
        start_program "$program" "${args[@]}"
        menu=$(wait_menu FRA) || die "\"${word//|/ }\" did not open the menu"
        [ "$(visible_windows | wc -l)" -eq 1 ] || die "\"$word\" opened more than the menu"
        click_control "$menu" CChoixForm CmdChoixQuitter
        expect_clean_end
    done
    expect_no_user_files
}

case_about_alone() {
    start_case
    start_program "$program" VAbout
    local about
    about=$(wait_designed VAbout FRA) || die "VAbout showed no About box"
    sleep 0.3   # time for a second window that should not come
    [ "$(visible_windows | wc -l)" -eq 1 ] || die "VAbout opened more than the About box"
    click_control "$about" VAbout cmdOK
    expect_clean_end
    expect_no_user_files
}

case_menu_to_general() {
    start_case
    page_row VGene
    start_program "$program"
    local menu page
    menu=$(wait_menu FRA) || die "the menu did not open"
    click_control "$menu" CChoixForm CmdChoixGeneral
    page=$(wait_page FRA) || exit $?
    wait_window_gone "$menu" || die "the menu stayed open beside the general page"
    click_page_button "$page" "$p_ok"
    expect_clean_end
    expect_same "$(page_data defaults.lsp)" "$userdir/$p_lsp"
    expect_same "$(page_data defaults-point.var.ini)" "$userdir/var.ini"
}

# The current user changes in quorva.ini while the menu is open: De-Dudo,
# opened from the menu, reads the path settings again and OK writes the new
# user's files, none of the previous user's.
case_ripa_after_user_change() {
    start_case
    page_row VRipa
    start_program "$program"
    local menu page
    menu=$(wait_menu FRA) || die "the menu did not open"
    mkdir "$userdir/martin"
    sed -i 's/^actuel=Default\r$/actuel=martin\r/' "$windir/quorva.ini"
    grep -q '^actuel=martin' "$windir/quorva.ini" || die "quorva.ini names no user martin"
    click_control "$menu" CChoixForm CmdChoixRipa
    page=$(wait_page FRA) || exit $?
    click_page_button "$page" "$p_ok"
    expect_clean_end
    expect_same "$(page_data defaults.lsp)" "$userdir/martin/$p_lsp"
    expect_same "$(page_data defaults-point.var.ini)" "$userdir/martin/var.ini"
    [ "$(user_files)" = martin ] || die "files beside the new user's folder: $(user_files)"
}

# var.ini says ENG; "Français" is chosen on tab 4, then Choisir, then Général:
# the page shows French chosen and OK writes FRA.
case_language_kept_on_return() {
    start_case
    page_row VGene
    printf '[Var_gene]\r\nx_lang=ENG\r\n' >"$userdir/var.ini"
    start_program "$program" VGene
    local page menu i
    page=$(wait_page ENG) || exit $?
    # Tab 4 "Divers": a click on the tab row, then the arrow keys from tab 0.
    xdotool mousemove --window "$page" 12 6 click 1
    wait_focus "$page"
    xdotool key --delay 40 Left Left Left Left Left Left Right Right Right Right
    click_page_control "$page" "Option5(0)"   # "Français"
    page=$(wait_page FRA) || die "choosing Français did not recaption the page"
    click_page_control "$page" Command7   # Choisir
    menu=$(wait_menu FRA) || die "Choisir did not show the menu in French"
    click_control "$menu" CChoixForm CmdChoixGeneral
    page=$(wait_page FRA) || exit $?
    click_page_button "$page" "$p_ok"
    expect_clean_end
    expect_same "$(page_data defaults.lsp)" "$userdir/$p_lsp"
    tr -d '\r' <"$userdir/var.ini" | grep -qx 'x_lang=FRA' || die "var.ini does not hold x_lang=FRA: $(cat "$userdir/var.ini")"
}

# A window on screen at another size than the one looked for is said so at
# once, with both sizes, rather than after the window bound: the steel page
# looked for a third taller than it is.
case_window_at_another_size() {
    start_case
    page_row VMetal
    start_program "$program" VMetal
    local page title taller=$(( p_h * 4 / 3 )) start said took
    page=$(wait_page FRA) || exit $?
    title=$(title_text "$p_title" FRA)
    start=$(now_ms)
    said=$(wait_window "$title" "$p_w" "$taller" 2>&1 >/dev/null) &&
        die "the window of ${p_w}x${p_h} twips was taken for one of ${p_w}x${taller}"
    took=$(( $(now_ms) - start ))
    echo "after $took ms: $said"
    [ "$took" -lt 5000 ] || die "the other size was told after $took ms"
    window_size "$page"
    [[ $said == *"${WIDTH}x${HEIGHT} pixels"* && $said == *"${p_w}x${taller} twips"* ]] ||
        die "the message does not name both sizes (${WIDTH}x${HEIGHT} pixels, ${p_w}x${taller} twips)"
    click_page_button "$page" "$p_cancel"
    expect_clean_end
}

# --- page cases ----------------------------------------------------------

# Waits for a window of the program other than window $1 (a message over
# it) and prints its id; fails when the program ends meanwhile or after the
# bound. $2 says what should have brought the message.
wait_message() {
    local page=$1 what=$2 id end=$(( $(now_ms) + E2E_WINDOW_BOUND * 1000 ))
    while :; do
        for id in $(visible_windows); do
            if [ "$id" != "$page" ]; then
                echo "$id"
                return 0
            fi
        done
        program_running || die "the program ended instead of showing a message $what"
        [ "$(now_ms)" -lt "$end" ] || die "no message within ${E2E_WINDOW_BOUND}s $what"
        sleep 0.05
    done
}

# OK at once without var.ini: every default, in the "." or "," format.
case_defaults() {
    local word=$1 format=$2
    start_case
    page_row "$word"
    # Qt takes the format from the environment, whatever locales the C
    # library has.
    [ "$format" = comma ] && program_locale=fr_FR.UTF-8
    start_program "$program" "$word"
    local page
    page=$(wait_page FRA) || exit $?
    click_page_button "$page" "$p_ok"
    expect_clean_end
    expect_same "$(page_data defaults.lsp)" "$userdir/$p_lsp"
    expect_same "$(page_data "defaults-$format.var.ini")" "$userdir/var.ini"
    [ "$(user_files | wc -l)" -eq 2 ] || die "unexpected files: $(user_files)"
}

# OK at once on a var.ini with stored values, comments and foreign keys.
case_stored() {
    local word=$1 fixture
    start_case
    page_row "$word"
    fixture=$(page_data stored.var.ini) || exit 1
    cp "$fixture" "$userdir/var.ini"
    start_program "$program" "$word"
    local page
    page=$(wait_page "$(fixture_lang "$fixture")") || exit $?
    click_page_button "$page" "$p_ok"
    expect_clean_end
    expect_same "$(page_data stored.lsp)" "$userdir/$p_lsp"
    expect_same "$(page_data stored-expected.var.ini)" "$userdir/var.ini"
}

# A var.ini and an AutoLISP file from an earlier run.
earlier_files() {
    local fixture
    fixture=$(page_data stored.var.ini) || exit 1
    cp "$fixture" "$userdir/var.ini"
    cp "$fixtures/earlier.lsp" "$userdir/$p_lsp"
    mkdir -p "$work/before"
    cp -p "$userdir/var.ini" "$userdir/$p_lsp" "$work/before/"
    earlier_lang=$(fixture_lang "$fixture")
}

expect_earlier_files() {
    expect_same "$work/before/var.ini" "$userdir/var.ini"
    expect_same "$work/before/$p_lsp" "$userdir/$p_lsp"
    [ "$(user_files | wc -l)" -eq 2 ] || die "unexpected files: $(user_files)"
}

# Annuler writes nothing.
case_cancel() {
    start_case
    page_row "$1"
    earlier_files
    start_program "$program" "$1"
    local page
    page=$(wait_page "$earlier_lang") || exit $?
    click_page_button "$page" "$p_cancel"
    expect_clean_end
    expect_earlier_files
}

# OK on page window $1 shows a message (saved as the screenshot $2) and
# writes nothing: Enter closes the message and the window stays open.
expect_ok_refused() {
    local page=$1 shot=$2 box
    click_page_button "$page" "$p_ok"
    box=$(wait_message "$page" "after OK") || exit 1
    echo "message: \"$(window_title "$box")\""
    screenshot "$box" "$shot"
    window_shown "$page" || die "the page window closed with the message"
    press_keys "$box" Return
    wait_window_gone "$box" || die "the message did not close on Enter"
    sleep 0.3   # time for an end that should not come
    program_running || die "the program ended after the message"
    window_shown "$page" || die "the page window did not stay"
}

# The AutoLISP file cannot be replaced: OK shows the message, the window
# stays, nothing is written; Annuler then ends the program.
case_readonly() {
    start_case
    page_row "$1"
    earlier_files
    chmod a-w "$userdir/$p_lsp"
    start_program "$program" "$1"
    local page
    page=$(wait_page "$earlier_lang") || exit $?
    expect_ok_refused "$page" "$screens/$earlier_lang/$1-readonly-message.png"
    click_page_button "$page" "$p_cancel"
    expect_clean_end
    expect_earlier_files
    [ -z "$(find "$userdir/$p_lsp" -perm /222)" ] || die "the read-only file became writable"
}

# --- hand-edited and copied-over files ------------------------------------

# Any line end as one: CR LF, LF and CR alone all become LF.
lf_lines() { perl -0777 -pe 's/\r\n?/\n/g' "$1"; }

# A var.ini edited on another system: CR alone ends every line, and the
# general section's line has a note after its "]". The page shows the stored
# values (OK writes them), and OK edits that section in place: no second one.
case_hand_edited_ini() {
    start_case
    page_row VGene
    local fixture page
    fixture=$(page_data stored.var.ini) || exit 1
    perl -pe 's/^\[Var_gene\]\r\n/[Var_gene] [ancien]\r\n/; s/\r\n/\r/' "$fixture" >"$userdir/var.ini"
    start_program "$program" VGene
    page=$(wait_page "$(fixture_lang "$fixture")") || exit $?
    click_page_button "$page" "$p_ok"
    expect_clean_end
    expect_same "$(page_data stored.lsp)" "$userdir/$p_lsp"
    lf_lines "$(page_data stored-expected.var.ini)" | sed 's/^\[Var_gene\]$/[Var_gene] [ancien]/' >"$work/expected.var.ini"
    lf_lines "$userdir/var.ini" >"$work/written.var.ini"
    expect_same "$work/expected.var.ini" "$work/written.var.ini"
}

# An installation copied over from Windows with the names Windows left:
# Var.ini, var_gene.lsp, a "lang" folder and a lower-case catalogue name.
# The page shows the stored values in their language, OK replaces both files
# under their own names, and no second file appears beside them.
case_copied_over() {
    start_case
    page_row VGene
    local fixture page
    fixture=$(page_data stored.var.ini) || exit 1
    cp "$fixture" "$userdir/Var.ini"
    cp "$fixtures/earlier.lsp" "$userdir/var_gene.lsp"
    cp -r "$langdir" "$work/catalogues"   # where this script reads the titles
    mv "$langdir" "$work/inst/Quorva/lang"
    mv "$work/inst/Quorva/lang/QuorvaMsg_ENG.txt" "$work/inst/Quorva/lang/quorvamsg_eng.txt"
    langdir="$work/catalogues"
    start_program "$program" VGene
    page=$(wait_page "$(fixture_lang "$fixture")") || exit $?
    click_page_button "$page" "$p_ok"
    expect_clean_end
    expect_same "$(page_data stored.lsp)" "$userdir/var_gene.lsp"
    expect_same "$(page_data stored-expected.var.ini)" "$userdir/Var.ini"
    [ "$(user_files | tr '\n' ' ')" = "Var.ini var_gene.lsp " ] || die "unexpected files: $(user_files)"
}

# A var.ini that is a FIFO: the page opens at once with its defaults, never
# waiting for a writer, and OK refuses to write it.
case_fifo_ini() {
    start_case
    page_row VGene
    mkfifo "$userdir/var.ini"
    start_program "$program" VGene
    local page
    page=$(wait_page FRA) || exit $?
    expect_ok_refused "$page" "$screens/FRA/VGene-fifo-message.png"
    click_page_button "$page" "$p_cancel"
    expect_clean_end
    [ -p "$userdir/var.ini" ] || die "var.ini is no longer the FIFO"
    [ "$(user_files)" = var.ini ] || die "unexpected files: $(user_files)"
}

# A folder in the place of the save's lock file: OK says so and stays, as
# for any file it cannot write, however often it is pressed; once the folder
# is gone, OK saves.
case_lock_in_the_way() {
    start_case
    page_row VGene
    mkdir "$userdir/quorva-save.lock"
    start_program "$program" VGene
    local page
    page=$(wait_page FRA) || exit $?
    expect_ok_refused "$page" "$screens/FRA/VGene-lock-message.png"
    expect_ok_refused "$page" "$screens/FRA/VGene-lock-message.png"
    [ -d "$userdir/quorva-save.lock" ] || die "the folder in the lock's place is gone"
    [ "$(user_files)" = quorva-save.lock ] || die "unexpected files: $(user_files)"
    rmdir "$userdir/quorva-save.lock"
    click_page_button "$page" "$p_ok"
    expect_clean_end
    expect_same "$(page_data defaults.lsp)" "$userdir/$p_lsp"
}

# --- window manager -------------------------------------------------------

# Saves the pixels of the control at X,Y,W,H twips of window $1 (client area
# CW twips wide) as FILE once they have settled, unlike the PNG UNLIKE when
# given; returns 1 when they do not.
# Usage: shoot_control ID X Y W H CW FILE [UNLIKE]
shoot_control() {
    local id=$1 x=$2 y=$3 w=$4 h=$5 cw=$6 file=$7 unlike=${8:-}
    window_size "$id" || die "window $id is gone"
    settled_shot "$id" "$file" "$unlike" \
        "$(( w * WIDTH / cw ))x$(( h * WIDTH / cw ))+$(( x * WIDTH / cw ))+$(( y * WIDTH / cw ))"
}

# The button that Enter presses wears the default button's heavier frame:
# the focused command button, else the window's default button.
case_default_look() {
    start_case
    page_row VTreil
    start_program "$program" VTreil
    local page
    page=$(wait_page FRA) || exit $?
    xdotool mousemove 0 0   # no button under the pointer
    focus_window "$page"
    local ok=$p_ok cancel=$p_cancel
    # The window opens with the focus on Annuler, which Enter presses.
    shoot_control "$page" $ok "$p_w" "$work/ok-plain.png" || die "OK was not drawn"
    shoot_control "$page" $cancel "$p_w" "$work/cancel-pressed.png" || die "Annuler was not drawn"
    # Tab to the first box: Enter now presses OK, the default button.
    xdotool key Tab
    shoot_control "$page" $ok "$p_w" "$work/ok-default.png" "$work/ok-plain.png" ||
        die "OK looks the same whether Enter presses it or not"
    shoot_control "$page" $cancel "$p_w" "$work/cancel-plain.png" "$work/cancel-pressed.png" ||
        die "Annuler looks the same whether Enter presses it or not"
    # Back on Annuler: the frame leaves OK again.
    xdotool key shift+Tab
    shoot_control "$page" $ok "$p_w" "$work/ok-again.png" "$work/ok-default.png" ||
        die "OK still looks like the default while Annuler has the focus"
    same_pixels "$work/ok-plain.png" "$work/ok-again.png" ||
        die "OK looks neither plain nor default while Annuler has the focus"
    # Enter is still the window's: Annuler ends without writing.
    xdotool key Return
    expect_clean_end
    expect_no_user_files
}

# The focus cue shows once the keyboard moves in a window: the rebar page
# opens with the focus on its tab headers, and an arrow key there draws the
# cue on the new tab as the Tab key does.
case_focus_cue() {
    start_case
    page_row VArm
    start_program "$program" VArm
    local page tab_w
    page=$(wait_page FRA) || exit $?
    read -r _ _ tab_w _ <<<"$p_tabrect"
    xdotool mousemove 0 0   # no tab under the pointer
    focus_window "$page"
    # The two rows of headers, before and after the arrow key.
    shoot_control "$page" 0 0 "$tab_w" 600 "$p_w" "$work/opened.png" || die "the tab headers were not drawn"
    xdotool key Right
    shoot_control "$page" 0 0 "$tab_w" 600 "$p_w" "$work/arrow.png" "$work/opened.png" ||
        die "the arrow key did not change the tab"
    # Into the tab, where the headers lose the cue, and back with the
    # keyboard, one key at a time.
    xdotool key Tab
    shoot_control "$page" 0 0 "$tab_w" 600 "$p_w" "$work/inside.png" "$work/arrow.png" ||
        die "the tab headers show no focus cue after an arrow key (none left them on Tab)"
    xdotool key shift+Tab
    shoot_control "$page" 0 0 "$tab_w" 600 "$p_w" "$work/tab.png" "$work/inside.png" ||
        die "the tab headers show no focus cue after shift+Tab"
    same_pixels "$work/arrow.png" "$work/tab.png" ||
        die "the tab headers show no focus cue after an arrow key"
    click_page_button "$page" "$p_cancel"
    expect_clean_end
    expect_no_user_files
}

# Whether window $1 is centred by its outer size, frame included: the
# frame's middle is the screen's (within a pixel of rounding). Sets
# placement to what it found.
frame_centred() {
    local id=$1 l r t b x y w h sw sh
    read -r l r t b < <(xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null |
        grep -o '[0-9][0-9]*, [0-9]*, [0-9]*, [0-9]*' | tr -d ,)
    if [ -z "$b" ]; then
        [ -n "$wm_pid" ] || die "no window manager to frame the windows (E2E_WM=none)"
        placement="no frame"
        return 1
    fi
    eval "$(xwininfo -id "$id" | awk -F: '
        /Absolute upper-left X/ { print "x=" $2+0 } /Absolute upper-left Y/ { print "y=" $2+0 }
        /^ *Width/ { print "w=" $2+0 } /^ *Height/ { print "h=" $2+0 }')"
    read -r sw sh < <(xwininfo -root | awk -F: '/^ *Width/ { w = $2+0 } /^ *Height/ { h = $2+0 } END { print w, h }')
    local dx=$(( 2 * (x - l) + w + l + r - sw )) dy=$(( 2 * (y - t) + h + t + b - sh ))
    placement="frame at $(( x - l )),$(( y - t )), $(( w + l + r )) x $(( h + t + b )) on $sw x $sh (off by $dx/2, $dy/2)"
    [ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ]
}

# Waits until window $1 ($2 says which) is centred by its frame; fails after
# the bound with where it stayed.
expect_frame_centred() {
    local id=$1 what=$2 placement end=$(( $(now_ms) + E2E_WINDOW_BOUND * 1000 ))
    until frame_centred "$id"; do
        [ "$(now_ms)" -lt "$end" ] || die "$what is not centred by its frame: $placement"
        sleep 0.05
    done
    echo "$what: $placement"
}

case_centred() {
    start_case
    start_program "$program"
    local menu about page
    menu=$(wait_menu FRA) || die "the menu did not open"
    expect_frame_centred "$menu" menu
    click_control "$menu" CChoixForm CmdChoixAbout
    about=$(wait_designed VAbout FRA) || die "A propos showed no About box"
    expect_frame_centred "$about" "About box"
    click_control "$about" VAbout cmdOK
    wait_window_gone "$about" || die "the About box did not close"
    click_control "$menu" CChoixForm CmdChoixGeneral
    page_row VGene
    page=$(wait_page FRA) || exit $?
    expect_frame_centred "$page" "general page"
    click_page_button "$page" "$p_cancel"
    expect_clean_end
}

# Without any display the program says so in one line, in the user's
# language (French without any installation), and ends in failure.
case_no_display() {
    e2e_workdir
    trap e2e_cleanup EXIT
    make_installation "$build"
    local lang start out rc
    while read -r lang start; do
        echo "x_lang: $lang"
        local -a installed=()
        if [ "$lang" != none ]; then
            printf '[Var_gene]\r\nx_lang=%s\r\n' "$lang" >"$userdir/var.ini"
            installed=(WINDIR="$windir")
        fi
        out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u WINDIR "${installed[@]}" \
              timeout 20 "$program" VMetal 2>&1)
        rc=$?
        echo "output: $out"
        [ "$rc" -ne 0 ] && [ "$rc" -ne 124 ] || die "the program ended with status $rc"
        [ "$(wc -l <<<"$out")" -eq 1 ] || die "more than one line"
        grep -q 'xvfb-run' <<<"$out" || die "the line does not name xvfb-run"
        grep -qi 'plugin' <<<"$out" && die "the toolkit's plugin message shows"
        [[ $out == "$start"* ]] || die "the line is not in the language $lang"
    done <<'EOF'
none Quorva a besoin d'un affichage
ENG Quorva needs a display
EOF
    return 0
}

# --- screenshots ----------------------------------------------------------

# Every tab of the tab control SSTab1 of window ID, whose design is that of
# WINDOW, into the PNGs NAME-tabN.png: a click on the tab row gives the
# headers the focus, then the arrow keys go from tab 0 to the last.
# Usage: shoot_tabs ID WINDOW NAME
shoot_tabs() {
    local id=$1 name=$3 x y w h count cw i
    read -r x y w h < <(control_rect "$2" SSTab1)
    read -r count _ < <(tab_layout "$2" SSTab1)
    window_design "$2"
    cw=$d_w
    if [ "$count" -le 1 ]; then
        screenshot "$id" "$name-tab0.png"
        return
    fi
    window_size "$id"
    # The first tab of the top row, a few pixels inside.
    xdotool mousemove --window "$id" $(( x * WIDTH / cw + 12 )) $(( y * WIDTH / cw + 6 )) click 1
    wait_focus "$id"
    xdotool key --delay 40 $(for ((i = 0; i < count; i++)); do printf 'Left '; done)
    screenshot "$id" "$name-tab0.png"
    for ((i = 1; i < count; i++)); do
        xdotool key Right
        screenshot "$id" "$name-tab$i.png" "$name-tab$((i - 1)).png"
    done
}

case_screens() {
    local lang=$1 out="$screens/$1"
    start_case

    mkdir -p "$out"
    # The general section names the language; French needs none.
    [ "$lang" != FRA ] && printf '[Var_gene]\r\nx_lang=%s\r\n' "$lang" >"$userdir/var.ini"
    local menu about list auto word page

    start_program "$program"
    menu=$(wait_menu "$lang") || die "the menu did not open"
    screenshot "$menu" "$out/menu.png"
    click_control "$menu" CChoixForm CmdChoixAbout
    about=$(wait_designed VAbout "$lang") || die "A propos showed no About box"
    screenshot "$about" "$out/about.png"
    click_control "$about" VAbout cmdOK
    wait_window_gone "$about" || die "the About box did not close"
    click_control "$menu" CChoixForm CmdChoixQuitter
    expect_clean_end

    # The bar-list window: the third button past Quitter in the Tab order.
    start_program "$program"
    menu=$(wait_menu "$lang") || die "the menu did not open"
    press_keys "$menu" Tab Tab Tab Return
    list=$(wait_designed CListeFersForm "$lang") || die "no bar-list window"
    shoot_tabs "$list" CListeFersForm "$out/bar-list"
    e2e_stop_program

    # The automatic-reinforcement dialog: the second button past Quitter.
    start_program "$program"
    menu=$(wait_menu "$lang") || die "the menu did not open"
    press_keys "$menu" Tab Tab Return
    auto=$(wait_designed CArmAutoForm "$lang") || die "no automatic-reinforcement dialog"
    screenshot "$auto" "$out/armauto.png"
    e2e_stop_program

    for word in $(awk 'NF { print $1 }' <<<"$pages"); do
        page_row "$word"
        start_program "$program" "$word"
        page=$(wait_page "$lang") || exit 1
        shoot_tabs "$page" "$word" "$out/$word"
        click_page_button "$page" "$p_cancel"
        expect_clean_end
    done
    echo "screenshots in $out:"
    (cd "$out" && ls)
}

# --- captions ---------------------------------------------------------------

# One character per pixel column of the image FILE: "|" for a line of a
# frame or a face's border (drawn in nearly every row, lighter than text),
# "#" for text, "." for a clear column.
column_profile() {
    convert "$1" -colorspace gray -depth 8 -compress none pgm:- | awk '
        { for (i = 1; i <= NF; i++) tok[n++] = $i }
        END {
            w = tok[1]; h = tok[2]
            for (x = 0; x < w; x++) {
                darkest = 255; drawn = 0
                for (y = 0; y < h; y++) {
                    v = tok[4 + y * w + x]
                    if (v < darkest) darkest = v
                    if (v < 215) drawn++
                }
                printf "%s", (drawn * 20 >= h * 17 && darkest >= 120) ? "|" : (darkest < 160 ? "#" : ".")
            }
            print ""
        }'
}

# For a column profile: the clear columns between the text and the nearest
# line on its left and on its right (-1 without one), and the widest run of
# clear columns within the text.
text_spacing() {
    awk -v p="$1" 'BEGIN {
        n = length(p)
        for (i = 1; i <= n; i++) if (substr(p, i, 1) == "#") { if (!first) first = i; last = i }
        left = -1; right = -1
        for (i = first - 1; i >= 1; i--) if (substr(p, i, 1) == "|") { left = first - i - 1; break }
        for (i = last + 1; i <= n; i++) if (substr(p, i, 1) == "|") { right = i - last - 1; break }
        for (i = first; i <= last; i++) {
            if (substr(p, i, 1) == "#") { if (run > gap) gap = run; run = 0 } else run++
        }
        print left, right, gap + 0
    }'
}

# The title bar of window $1's frame, as the window manager draws it, as FILE
# once drawn, unlike the image UNLIKE when given (after the title changed).
# Usage: shoot_title_bar ID FILE [UNLIKE]
shoot_title_bar() {
    local id=$1 file=$2 unlike=${3:-} l r t b x y w root
    read -r l r t b < <(xprop -id "$id" _NET_FRAME_EXTENTS | grep -o '[0-9][0-9]*, [0-9]*, [0-9]*, [0-9]*' | tr -d ,)
    [ -n "$t" ] || die "window $id has no frame"
    eval "$(xwininfo -id "$id" | awk -F: '
        /Absolute upper-left X/ { print "x=" $2+0 } /Absolute upper-left Y/ { print "y=" $2+0 }
        /^ *Width/ { print "w=" $2+0 }')"
    root=$(xwininfo -root | awk '/Window id:/ { print $4 }')
    settled_shot "$(( root ))" "$file" "$unlike" "$(( w + l + r ))x$(( t - 1 ))+$(( x - l ))+$(( y - t + 1 ))" ||
        die "the title bar of window $id was not drawn${unlike:+ anew}"
}

# The pixels of a title's letters (white on the active title bar).
title_ink() { convert "$1" -colorspace gray -threshold 94% -format '%[fx:round(mean*w*h)]' info:; }

# Captions keep clear of their control's edges and of their neighbours, as
# the pixels show: page word (ArmAuto: the automatic-reinforcement dialog),
# language, tab, the part of the window shot (x,y,w,h twips), the least
# clear columns between the text and the line on its left and on its right,
# the least gap within it ("-": not checked).
caption_checks='
VTreil ITA 0 1185,2685,1005,315 3 3 - "Informazioni" (A propos) keeps the margin of its button
VTreil ITA 1 1065,45,1200,210   3 3 - the tab "Sovrapposizione" keeps clear of the focus frame
VTreil DEU 0 210,1005,1650,165  - 3 5 "Ursprung" and "Senkrecht" stand apart, clear of their frame
ArmAuto FRA 0 465,3120,195,90   - 3 - the option "I" of "Nappe" keeps clear of the indicator of "II"
'
# The automatic-reinforcement dialog's "Nappe" row is shot in a band across
# the middle of the indicators, from past the indicator of "I": the outline
# of the indicator of "II" is the line on the right.

# Opens the window of row word $1 in language $2 for the captions case: its
# id in $page, its client width in $cw.
open_caption_window() {
    if [ "$1" = ArmAuto ]; then
        start_program "$program"
        local menu
        menu=$(wait_menu "$2") || die "the menu did not open"
        # "Armature automatique": the second button past Quitter.
        press_keys "$menu" Tab Tab Return
        page=$(wait_designed CArmAutoForm "$2") || die "no automatic-reinforcement dialog"
        window_design CArmAutoForm
        cw=$d_w
    else
        page_row "$1"
        cw=$p_w
        start_program "$program" "$1"
        page=$(wait_page "$2") || exit $?
    fi
}

case_captions() {
    start_case
    local word lang tab rect least_left least_right least_gap what page cw x y w h left right gap
    local -a failed=()
    while read -r word lang tab rect least_left least_right least_gap what; do
        [ -n "$word" ] || continue
        echo "$lang: $what"
        printf '[Var_gene]\r\nx_lang=%s\r\n' "$lang" >"$userdir/var.ini"
        open_caption_window "$word" "$lang"
        focus_window "$page"
        # A click on its header makes the tab current; an arrow there and
        # back shows the focus frame, as after any key.
        [ "$tab" -gt 0 ] && click_top_tab "$page" "$tab" && xdotool key --delay 60 Left Right
        xdotool mousemove 0 0   # nothing under the pointer
        IFS=, read -r x y w h <<<"$rect"
        shoot_control "$page" "$x" "$y" "$w" "$h" "$cw" "$work/caption.png" || die "$what: not drawn"
        read -r left right gap < <(text_spacing "$(column_profile "$work/caption.png")")
        echo "  clear columns: $left on the left, $right on the right, $gap within"
        [ "$least_left" = - ] || [ "$left" -ge "$least_left" ] || failed+=("$what: $left clear columns on the left")
        [ "$least_right" = - ] || [ "$right" -ge "$least_right" ] || failed+=("$what: $right clear columns on the right")
        [ "$least_gap" = - ] || [ "$gap" -ge "$least_gap" ] || failed+=("$what: a gap of $gap columns")
        if [ "$word" = ArmAuto ]; then
            click_control "$page" CArmAutoForm Command6   # Sortir
        else
            click_page_button "$page" "$p_cancel"
        fi
        expect_clean_end
    done <<<"$caption_checks"
    rm -f "$userdir/var.ini"

    # A message box is at least as wide as its title: "Récapitulation" on the
    # bar-list window reports the file chosen in a box titled "Sélecteur de
    # fichiers", whose text is shorter. The window manager draws that title
    # whole on the bar-list window, which is wider: the box's title shows as
    # many letter pixels.
    local title="Sélecteur de fichiers" menu list dialog box wide shown
    echo "the bar-list window's message box shows its title whole"
    start_program "$program"
    menu=$(wait_menu FRA) || die "the menu did not open"
    press_keys "$menu" Tab Tab Tab Return
    list=$(wait_designed CListeFersForm FRA) || die "no bar-list window"
    focus_window "$list"
    shoot_title_bar "$list" "$work/title-list.png"
    xprop -id "$list" -f _NET_WM_NAME 8u -set _NET_WM_NAME "$title"
    shoot_title_bar "$list" "$work/title-wide.png" "$work/title-list.png"
    xprop -id "$list" -f _NET_WM_NAME 8u -set _NET_WM_NAME "Liste de fers"
    # "Récapitulation", then Annuler in the file dialog.
    click_control "$list" CListeFersForm Command5
    dialog=$(wait_message "$list" "for Récapitulation") || exit 1
    press_keys "$dialog" Escape
    box=$(wait_window "$title") || die "no box titled \"$title\""
    focus_window "$box"
    shoot_title_bar "$box" "$work/title-box.png"
    wide=$(title_ink "$work/title-wide.png")
    shown=$(title_ink "$work/title-box.png")
    echo "  title pixels: $shown in the box, $wide on the wide window"
    [ $(( (wide - shown) * 50 )) -le "$wide" ] || failed+=("the box cuts its title short")
    press_keys "$box" Return
    wait_window_gone "$box" || die "the box did not close"
    e2e_stop_program
    [ ${#failed[@]} -eq 0 ] || die "$(printf '%s; ' "${failed[@]}")"
}

# Ends a program that has no end button on screen.
e2e_stop_program() {
    if [ -n "$prog_pid" ]; then
        kill "$prog_pid" 2>/dev/null
        wait "$prog_pid" 2>/dev/null
        prog_pid=""
    fi
}

# --- dialog keys and clicks ---------------------------------------------

# Presses the header of column COL in the top row of tab headers of the page's
# tab control (at 0,0). With two rows and tab 0 current, the top row is the
# second one: the row of the current tab lies next to the page.
# Usage: click_top_tab ID COL
click_top_tab() {
    local id=$1 col=$2 tab_w
    window_size "$id" || die "window $id is gone"
    read -r _ _ tab_w _ <<<"$p_tabrect"
    xdotool mousemove --window "$id" $(( (2 * col + 1) * tab_w * WIDTH / (2 * p_cols * p_w) )) 6 click 1
}

# Closes the validation message that window $1 shows now, with Enter.
close_validation_message() {
    local page=$1 box
    box=$(wait_message "$page" "$2") || exit 1
    [ "$(window_title "$box")" = "$(catalogue_entry 791 FRA)" ] ||
        die "the message over the page is \"$(window_title "$box")\", not the validation message"
    press_keys "$box" Return
    wait_window_gone "$box" || die "the validation message did not close on Enter"
    sleep 0.5   # time for an end or a window that should not come
    program_running || die "the program ended with the validation message"
    [ "$(visible_windows | wc -l)" -eq 1 ] || die "another window came after the validation message"
    wait_focus "$page"
}

# The page's golden files after OK without var.ini, with the sed expressions
# given applied to the AutoLISP file ($1) and to var.ini ($2), in
# $work/expected.*.
expected_defaults() {
    sed -e "$1" "$(page_data defaults.lsp)" >"$work/expected.lsp"
    sed -e "$2" "$(page_data defaults-point.var.ini)" >"$work/expected.var.ini"
}

expect_expected() {
    expect_same "$work/expected.lsp" "$userdir/$p_lsp"
    expect_same "$work/expected.var.ini" "$userdir/var.ini"
}

# Starts the program with page word $1 and gives its window, in $page, the
# keyboard.
open_page() {
    page_row "$1"
    start_program "$program" "$1"
    page=$(wait_page FRA) || exit $?
    focus_window "$page"
}

# A press on a tab header or on a combo box's arrow, or a turn of the wheel
# over a combo box, while the focused box holds no number: after the
# validation message the same tab is current and the box has the focus with
# its text selected, so what is typed next replaces it; the press or the
# turn does nothing else.
case_rule_tab_header() {
    start_case
    open_page VGene
    click_page_control "$page" Val2   # the double frame's colour, on tab 0
    xdotool key --delay 60 a b c
    click_top_tab "$page" 1   # "Divers"
    close_validation_message "$page" "for the press on a tab header"
    xdotool key --delay 60 1 2
    click_page_button "$page" "$p_ok"
    expect_clean_end
    expected_defaults 's/^(setq cadre_couleur 2)/(setq cadre_couleur 12)/' 's/^cadre_couleur=2\r$/cadre_couleur=12\r/'
    expect_expected
}

case_rule_combo_arrow() {
    start_case
    open_page VArm
    local x y w h
    # Tab 5 from the top row, which brings the row of tab 1 up there.
    click_top_tab "$page" 0
    click_top_tab "$page" 1   # "Champ"
    # Text8, the field text's colour, then the arrow of Combo1 under it, at
    # the right end of the box.
    click_page_control "$page" Text8
    xdotool key --delay 60 a b c
    read -r x y w h < <(control_rect VArm Combo1)
    click_twips "$page" $(( x + w - 100 )) "$y" 100 "$h" "$p_w"
    close_validation_message "$page" "for the press on a combo box's arrow"
    xdotool key 7
    # Again, now with a turn of the wheel over the combo box, which takes
    # the focus before the turn reaches it: its choice stays.
    click_page_control "$page" Text8
    xdotool key --delay 60 a b c
    window_size "$page"
    xdotool mousemove --window "$page" $(( (2 * x + w) * WIDTH / (2 * p_w) )) $(( (2 * y + h) * WIDTH / (2 * p_w) )) click 5
    close_validation_message "$page" "for the wheel turned over a combo box"
    xdotool key 7
    click_page_button "$page" "$p_ok"
    expect_clean_end
    expected_defaults 's/^(setq x_color_chtxt_arm 1)/(setq x_color_chtxt_arm 7)/' \
        's/^x_color_chtxt_arm=1\r$/x_color_chtxt_arm=7\r/'
    expect_expected
}

# A list that refuses a typed entry takes the focus back with the entry
# selected, as a box does after the validation message: on the rebar page
# "Ajouter" of the spacing list refuses letters, and the number typed next
# replaces them.
case_list_refused_entry() {
    start_case
    open_page VArm
    click_top_tab "$page" 1   # "Pastille"
    # LstModif2's edit field and its "Ajouter".
    click_page_control "$page" LstModif2
    xdotool key --delay 60 ctrl+a a b
    click_page_control "$page" Commande4
    close_validation_message "$page" "for letters added to the spacing list"
    xdotool key --delay 60 1 5
    click_page_control "$page" Commande4
    click_page_button "$page" "$p_ok"
    expect_clean_end
    expected_defaults 's/^(setq lst_eca_a (list \(.*\) ))/(setq lst_eca_a (list \1 "15" ))/' \
        's/^lst_eca_a=\(.*\)\r$/lst_eca_a=\1;15\r/'
    expect_expected
}

# Enter presses the focused command button, and the window's default button
# whatever else has the focus: a check box or an option is neither ticked
# nor selected by it. The space bar presses a button reached with Tab.
case_enter_default_button() {
    start_case
    local page menu

    echo "steel page: Tab to the check box, Enter presses Annuler"
    page_row VMetal
    start_program "$program" VMetal
    page=$(wait_page FRA) || exit $?
    press_keys "$page" Tab Return
    expect_clean_end
    expect_no_user_files

    echo "welded-mesh page: Enter on a clicked option presses OK"
    page_row VTreil
    start_program "$program" VTreil
    page=$(wait_page FRA) || exit $?
    focus_window "$page"
    click_top_tab "$page" 3   # "Générale"
    click_page_control "$page" Option4   # "Supérieure"
    xdotool key Return
    expect_clean_end
    expected_defaults 's/^(setq layere "Inf")/(setq layere "Sup")/' 's/^layere=Inf\r$/layere=Sup\r/'
    expect_expected

    echo "welded-mesh page: Tab to the check box below the tabs, Enter presses OK"
    rm -f "$userdir"/*
    start_program "$program" VTreil
    page=$(wait_page FRA) || exit $?
    focus_window "$page"
    click_top_tab "$page" 3
    click_page_control "$page" Option4
    xdotool key --delay 60 Tab Return
    expect_clean_end
    expect_expected

    echo "general page: Enter on a check box presses the default button, which does nothing"
    page_row VGene
    rm -f "$userdir"/*
    start_program "$program" VGene
    page=$(wait_page FRA) || exit $?
    focus_window "$page"
    click_top_tab "$page" 1   # "Divers"
    click_page_control "$page" Check1   # unticked by the click
    xdotool key --delay 60 Return Return Return
    sleep 0.3   # time for an end that should not come
    program_running || die "Enter on a check box of the general page ended the program"
    click_page_button "$page" "$p_ok"
    expect_clean_end
    expected_defaults 's/^(setq affilogoQVX 1) ;\(.*\) - Actif\r$/(setq affilogoQVX 0) ;\1 - Inactif\r/' \
        's/^affilogoQVX=1\r$/affilogoQVX=0\r/'
    expect_expected

    echo "menu: the space bar presses Maps, past Quitter in the Tab order"
    rm -f "$userdir"/*
    start_program "$program"
    menu=$(wait_menu FRA) || die "the menu did not open"
    press_keys "$menu" Tab space
    page_row VMaps
    page=$(wait_page FRA) || exit $?
    click_page_button "$page" "$p_cancel"
    expect_clean_end
    expect_no_user_files
}

# Options exclude each other within their container only: on the welded-mesh
# page the Tab key reaches a mesh type of the window's own hidden group, the
# space bar selects it, and the pair on the tab "Générale" stays as it was
# and stays in reach of the Tab key.
case_option_groups() {
    start_case
    page_row VTreil
    start_program "$program" VTreil
    local page
    page=$(wait_page FRA) || exit $?
    # From Annuler: Text3, OK, A propos, the tab headers, Choisir, then the
    # hidden group at its selected option ("Artec 500", value 5); three
    # arrows down select "ATM" (value 7).
    press_keys "$page" Tab Tab Tab Tab Tab Tab Down Down Down
    # Back to the headers, on to "Générale"; from there Tab passes Choisir,
    # the hidden group and Annuler, then reaches the pair "Nappe" at its
    # selected "Inférieure"; an arrow up selects "Supérieure".
    xdotool key --delay 60 shift+Tab shift+Tab Right Right Right Tab Tab Tab Tab Up
    click_page_button "$page" "$p_ok"
    expect_clean_end
    # The hidden group's one line, then the pair's: two ch_artec lines.
    expected_defaults 's/^(setq ch_artec 5) ;.*\r$/(setq ch_artec 7) ;Utilise le type ATM\r/; s/^(setq layere "Inf")/(setq layere "Sup")/' \
        's/^layere=Inf\r$/layere=Sup\r/'
    expect_expected

    # A group whose selected option is disabled keeps its Tab stop at its
    # first enabled one: var.ini says ENG, "Anglais" is selected and
    # disabled, and from the headers of tab 4 the Tab key reaches
    # "Français", which the space bar selects.
    page_row VGene
    rm -f "$userdir"/*
    printf '[Var_gene]\r\nx_lang=ENG\r\n' >"$userdir/var.ini"
    start_program "$program" VGene
    page=$(wait_page ENG) || exit $?
    press_keys "$page" Right Right Right Right Tab space
    page=$(wait_page FRA) || die "the space bar on the option reached with Tab did not choose Français"
    click_page_button "$page" "$p_ok"
    expect_clean_end
    expect_same "$(page_data defaults.lsp)" "$userdir/$p_lsp"
    tr -d '\r' <"$userdir/var.ini" | grep -qx 'x_lang=FRA' || die "var.ini does not hold x_lang=FRA: $(cat "$userdir/var.ini")"
}

# What Ctrl+C on message box $1 puts on the clipboard.
copied_message() {
    local box=$1 text="" end=$(( $(now_ms) + 5000 ))
    command -v xclip >/dev/null || die "xclip is missing: run scripts/deps.sh"
    press_keys "$box" ctrl+c
    while [ -z "$text" ] && [ "$(now_ms)" -lt "$end" ]; do
        sleep 0.1
        text=$(timeout 5 xclip -o -selection clipboard 2>/dev/null)
    done
    printf '%s' "$text"
}

# Message box $1 reads title $2 and text $3 with its one button OK, as
# Ctrl+C copies it, and closes on Enter; $4 says what the text should be.
expect_message_box() {
    local box=$1 rule=--------------------------- copied
    copied=$(copied_message "$box")
    echo "copied: $copied"
    [ "$copied" = "$rule
$2
$rule
$3
$rule
OK   
$rule" ] || die "the message is not $4"
    press_keys "$box" Return
    wait_window_gone "$box" || die "the message did not close on Enter"
}

# The sentences the program adds to the catalogue's follow the user's
# language: under ENG, "Ajouter" of the precast page's comment list refuses
# an entry holding ";" in English, as Ctrl+C on the box shows.
case_message_in_user_language() {
    start_case
    page_row VPrefa
    printf '[Var_gene]\r\nx_lang=ENG\r\n' >"$userdir/var.ini"
    start_program "$program" VPrefa
    local page box
    page=$(wait_page ENG) || exit $?
    focus_window "$page"
    click_top_tab "$page" 3   # "Pastille"
    # LstModif1's edit field and its "Ajouter".
    click_page_control "$page" LstModif1
    xdotool key --delay 60 ctrl+a a semicolon b
    click_page_control "$page" Commande2
    box=$(wait_message "$page" "for an entry holding \";\"") || exit 1
    expect_message_box "$box" "Armature préfabriquée" \
        "An entry cannot contain \";\": this character separates the entries of the list when it is saved. The entry was not added." \
        "the English refusal"
    click_page_button "$page" "$p_cancel"
    expect_clean_end
}

# A message names a file as the user finds it on this host: with quorva.ini
# lacking its Variables key, OK on the welded-mesh page names quorva.ini in
# the Windows directory (a host folder here) by its host path, as Ctrl+C on
# the box shows, and writes nothing.
case_message_names_host_path() {
    start_case
    page_row VTreil
    sed -i '/^Variables=/d' "$windir/quorva.ini"
    grep -q '^Variables=' "$windir/quorva.ini" && die "quorva.ini still gives the Variables key"
    start_program "$program" VTreil
    local page box
    page=$(wait_page FRA) || exit $?
    click_page_button "$page" "$p_ok"
    box=$(wait_message "$page" "after OK without a variables folder") || exit 1
    expect_message_box "$box" "$(title_text "$p_title" FRA)" \
        "Le dossier des variables n'est pas défini : $windir/quorva.ini ne donne pas la clé \"Variables\" de la section [Chemins]. Rien n'a été enregistré." \
        "one that names $windir/quorva.ini"
    window_shown "$page" || die "the page window did not stay"
    click_page_button "$page" "$p_cancel"
    expect_clean_end
    expect_no_user_files
}

# --- keys of a Windows dialog ----------------------------------------------

# Clicks the header of tab $2, the current one, of page window $1: the row
# of the current tab lies next to the page, under the other row.
click_current_tab() {
    local id=$1 tab=$2 tab_w
    window_size "$id" || die "window $id is gone"
    read -r _ _ tab_w _ <<<"$p_tabrect"
    xdotool mousemove --window "$id" $(( (2 * (tab % p_cols) + 1) * tab_w * WIDTH / (2 * p_cols * p_w) )) \
        $(( 540 * WIDTH / p_w )) click 1
    wait_focus "$id"
}

# The pixels of the page area of window $1's tab control, below its tab
# rows, into the PPM $2 once they have settled, unlike the image $3 when
# given: they tell the tabs apart whatever control has the focus. Returns 1
# when they do not settle so.
shoot_tab_page() {
    local id=$1 file=$2 unlike=${3:-} x y w h
    read -r x y w h <<<"$p_tabrect"
    window_size "$id" || die "window $id is gone"
    xdotool mousemove 0 0   # no control under the pointer
    local px=$(( x * WIDTH / p_w + 4 )) py=$(( (y + 900) * WIDTH / p_w ))
    local pw=$(( w * WIDTH / p_w - 8 )) ph=$(( (h - 900) * WIDTH / p_w - 4 ))
    settled_shot "$id" "$file" "$unlike" "${pw}x${ph}+${px}+${py}"
}

# The page area of every tab of page window $1, the tabs gone through with
# the arrow keys on the headers from tab 0, which is current again after.
shoot_tab_references() {
    local id=$1 i j
    click_current_tab "$id" 0
    shoot_tab_page "$id" "$work/tab-0.ppm" || die "the page area of $p_word was not drawn"
    for ((i = 1; i < p_tabs; i++)); do
        xdotool key Right
        shoot_tab_page "$id" "$work/tab-$i.ppm" "$work/tab-$((i - 1)).ppm" ||
            die "tabs $((i - 1)) and $i of $p_word look the same"
        for ((j = 0; j < i - 1; j++)); do
            cmp -s "$work/tab-$i.ppm" "$work/tab-$j.ppm" && die "tabs $j and $i of $p_word look the same"
        done
    done
    for ((i = 1; i < p_tabs; i++)); do xdotool key Left; done
}

# The current tab of page window $1: the tab whose page area it shows, or -1.
# With a tab number $2 (keys that leave that tab were sent), once it shows
# another of the tabs, or what it shows after the bound.
current_tab() {
    local id=$1 from=${2:-} i got end=$(( $(now_ms) + E2E_WINDOW_BOUND * 1000 ))
    while :; do
        shoot_tab_page "$id" "$work/tab-now.ppm" || die "the page area of $p_word did not settle"
        got=-1
        for ((i = 0; i < p_tabs; i++)); do
            cmp -s "$work/tab-now.ppm" "$work/tab-$i.ppm" && { got=$i; break; }
        done
        if [ -z "$from" ] || { [ "$got" != "$from" ] && [ "$got" != -1 ]; } || [ "$(now_ms)" -ge "$end" ]; then
            echo "$got"
            return
        fi
    done
}

# Gives a control of page window $1 the focus, tab $2 being current: "header"
# clicks the current tab's header, "header+KEY" presses KEY after it, "@NAME"
# clicks the control NAME, "@@NAME" clicks it twice (a check box is then as
# it was).
place_focus() {
    local id=$1 tab=$2 how=$3 n=1
    case $how in
        header) click_current_tab "$id" "$tab" ;;
        header+*) click_current_tab "$id" "$tab"; xdotool key "${how#header+}" ;;
        @*) how=${how#@}
            [[ $how == @* ]] && { how=${how#@}; n=2; }
            for ((; n > 0; n--)); do click_page_control "$id" "$how"; done
            wait_focus "$id" ;;
        *) die "no way to place the focus: $how" ;;
    esac
}

# Ctrl+Tab and Ctrl+PageDown select the next tab, Ctrl+Shift+Tab and
# Ctrl+PageUp the previous one, wrapping at the ends, whatever control of the
# window has the focus. Each row places the focus on the current tab, presses
# its keys and names the tab then current.
tab_key_rows='
# page  focus on                how                        keys                    tab
VGene   headers                 header                     ctrl+Tab                1
VGene   headers                 header                     ctrl+Next               2
VGene   headers                 header                     ctrl+shift+Tab          1
VGene   headers                 header                     ctrl+Prior              0
VGene   headers                 header                     ctrl+Prior              5
VGene   headers                 header                     ctrl+Tab                0
VGene   text_box_Val2           @Val2                      ctrl+Tab                1
VGene   text_box_Val7           header+Tab                 ctrl+shift+Tab          0
VGene   headers                 header                     ctrl+Prior,ctrl+Prior   4
VGene   option_Français         header+Tab                 ctrl+Tab                5
VGene   button_Explorer         header+Tab                 ctrl+Next               0
VGene   button_beyond_the_tabs  header+shift+Tab           ctrl+Tab                1
VGene   check_box_Check3        @@Check3                   ctrl+Next               2
VArm    headers                 header                     ctrl+Tab                1
VArm    combo_box_Combo1        @Combo1                    ctrl+Tab                2
VArm    headers                 header                     ctrl+Prior              1
VArm    combo_box_Combo1        @Combo1                    ctrl+shift+Tab          0
VArm    headers                 header                     ctrl+Prior              8
VArm    headers                 header                     ctrl+Next,ctrl+Next     1
VArm    headers                 header                     ctrl+Next,ctrl+Next,ctrl+Next,ctrl+Next,ctrl+Next  6
VArm    list_LstModif1          @LstModif1                 ctrl+Next               7
'

case_tab_keys() {
    start_case
    local word what how keys tab shown="" current got
    while read -r word what how keys tab; do
        [ -z "$word" ] || [[ $word == \#* ]] && continue
        if [ "$word" != "$shown" ]; then
            if [ -n "$shown" ]; then
                click_page_button "$page" "$p_cancel"
                expect_clean_end
            fi
            open_page "$word"
            shoot_tab_references "$page"
            shown=$word
            current=0
        fi
        place_focus "$page" "$current" "$how"
        xdotool key --delay 60 ${keys//,/ }
        if [ "$tab" != "$current" ]; then got=$(current_tab "$page" "$current"); else got=$(current_tab "$page"); fi
        echo "$word, tab $current, focus on ${what//_/ }: $keys gives tab $got"
        [ "$got" = "$tab" ] || die "$keys on tab $current of $word (${what//_/ }) gave tab $got, not $tab"
        current=$tab
    done <<<"$tab_key_rows"
    click_page_button "$page" "$p_cancel"
    expect_clean_end
    expect_no_user_files

    # A keyboard tab change is a tab change: a box that holds no number shows
    # the validation message once for each key, the tab stays and the box
    # keeps the focus with its text selected, so what is typed next replaces it.
    open_page VGene
    click_page_control "$page" Val2
    xdotool key --delay 60 ctrl+a a b c
    for keys in ctrl+Tab ctrl+Next ctrl+shift+Tab ctrl+Prior; do
        xdotool key "$keys"
        close_validation_message "$page" "for $keys"
    done
    xdotool key --delay 60 1 2
    click_page_button "$page" "$p_ok"
    expect_clean_end
    expected_defaults 's/^(setq cadre_couleur 2)/(setq cadre_couleur 12)/' 's/^cadre_couleur=2\r$/cadre_couleur=12\r/'
    expect_expected
}

# Down and Right select the next option of a group, Up and Left the previous
# one, in the group's order, wrapping at the ends; disabled options are
# passed. Each row opens the page, shows tab TAB (by its header in the top
# row: COLUMN of the tabs to a row), clicks the group's selected option,
# presses the keys and presses OK: var.ini then holds the value of the option
# the keys selected.
option_key_rows='
# page  tab(top-row column)  selected option  keys            key=value
# "mm cm m", one row, from "cm"
VGene   -                    Option1(1)       Down            x_def_ounit=2
VGene   -                    Option1(1)       Right,Right     x_def_ounit=0
VGene   -                    Option1(1)       Down,Down,Down  x_def_ounit=1
VGene   -                    Option1(1)       Left            x_def_ounit=0
VGene   -                    Option1(1)       Up,Up           x_def_ounit=2
# three options one under the other, from the first
VArm    3                    Option9          Right           x_aff_arc=1
VArm    3                    Option9          Left            x_aff_arc=2
VArm    3                    Option9          Down,Down,Down  x_aff_arc=0
VArm    3                    Option9          Up,Left,Up      x_aff_arc=0
# the languages: the three others are disabled
VGene   1                    Option5(0)       Down,Right,Up   x_lang=FRA
'

case_option_keys() {
    start_case
    local word column option keys expected
    while read -r word column option keys expected; do
        [ -z "$word" ] || [[ $word == \#* ]] && continue
        echo "$word, $option: $keys"
        rm -f "$userdir"/*
        open_page "$word"
        [ "$column" = - ] || click_top_tab "$page" "$column"
        click_page_control "$page" "$option"
        xdotool key --delay 60 ${keys//,/ }
        click_page_button "$page" "$p_ok"
        expect_clean_end
        tr -d '\r' <"$userdir/var.ini" | grep -qx "$expected" ||
            die "$keys from $option of $word: var.ini holds $(tr -d '\r' <"$userdir/var.ini" | grep "^${expected%%=*}="), not $expected"
    done <<<"$option_key_rows"
}

# A box with Yes and No and no Cancel button must be answered: Escape does
# nothing, nor does the window manager's close (openbox keeps the close box
# on every title bar; Alt+F4 closes as it does). A box with a single OK button
# takes either as OK. Each row presses its keys on its box and says whether
# the box stays.
message_box_rows='
# box                               keys     the box
Yes_No_(catalogue_failure)          Escape   stays
Yes_No_(catalogue_failure)          alt+F4   stays
OK_(validation_message)             Escape   closes
OK_(validation_message)             alt+F4   closes
'

# Presses keys $3 on box $2 (the kind of box named $1) and fails unless the
# box then $4: "stays" or "closes".
expect_box_keys() {
    local what=$1 box=$2 keys=$3 result=$4 got
    press_keys "$box" "$keys"
    if [ "$result" = closes ]; then
        wait_window_gone "$box"
    else
        sleep 0.5   # time for a close that should not come
    fi
    program_running || die "the program ended on $keys in the ${what//_/ } box"
    if window_shown "$box"; then got=stays; else got=closes; fi
    echo "${what//_/ } box: $keys, the box $got"
    [ "$got" = "$result" ] || die "$keys: the ${what//_/ } box $got"
}

case_message_box_keys() {
    start_case
    local what keys result box menu
    # The catalogue is missing at start-up: its failure box comes before any
    # window.
    mv "$langdir/QuorvaMsg_FRA.txt" "$work/QuorvaMsg_FRA.txt"
    start_program "$program"
    box=$(wait_window MainModule) || die "no catalogue failure box"
    while read -r what keys result; do
        expect_box_keys "$what" "$box" "$keys" "$result"
    done < <(grep '^Yes' <<<"$message_box_rows")
    # Yes with the catalogue back: the load is tried again and the menu opens.
    mv "$work/QuorvaMsg_FRA.txt" "$langdir/QuorvaMsg_FRA.txt"
    press_keys "$box" Return
    menu=$(wait_menu FRA) || die "Yes on the catalogue failure box did not load the catalogue"
    click_control "$menu" CChoixForm CmdChoixGeneral
    page_row VGene
    page=$(wait_page FRA) || exit $?
    focus_window "$page"
    # Val2 takes a text that is no number, and the Tab key leaves it.
    click_page_control "$page" Val2
    xdotool key --delay 60 ctrl+a a b c
    while read -r what keys result; do
        xdotool key Tab
        box=$(wait_message "$page" "for a box that holds no number") || exit 1
        expect_box_keys "$what" "$box" "$keys" "$result"
        [ "$(visible_windows | wc -l)" -eq 1 ] || die "another window came after the validation message"
        focus_window "$page"
    done < <(grep '^OK' <<<"$message_box_rows")
    # Closed either way, the message gave the box the focus back with its
    # text selected: what is typed next replaces it.
    xdotool key --delay 60 1 2
    click_page_button "$page" "$p_ok"
    expect_clean_end
    expected_defaults 's/^(setq cadre_couleur 2)/(setq cadre_couleur 12)/' 's/^cadre_couleur=2\r$/cadre_couleur=12\r/'
    expect_expected
}

case $case_name in
    screens_*) case_screens "${case_name#screens_}" ;;
    *_defaults_comma) case_defaults "${case_name%_defaults_comma}" comma ;;
    *_defaults) case_defaults "${case_name%_defaults}" point ;;
    *_stored) case_stored "${case_name%_stored}" ;;
    *_cancel) case_cancel "${case_name%_cancel}" ;;
    *_readonly) case_readonly "${case_name%_readonly}" ;;
    *)
        # Every other case is the function of its name.
        if declare -F "case_$case_name" >/dev/null; then
            "case_$case_name"
        else
            echo "unknown case $case_name" >&2
            exit 2
        fi ;;
esac
echo "PASS: $case_name"
