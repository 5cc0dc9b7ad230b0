# shellcheck shell=bash
# Every colour pair the window draws of its own, measured on screenshots of the real window (on
# X11, or wine's window on the same X server) while it is worked from the keyboard: captions and
# numbers against their ground at 4.5:1, the focus frames of a box and of the button and the mark
# of a box not read whole at 3:1, the explanation beside a box, a long text's picture and the
# error message at 4.5:1 (WCAG 2.2's minimums). Sourced after tests/screen_contrast.sh and
# scripts/lib/wait-for.sh; needs xdotool, xclip and xwininfo.

# colour_pairs SCHEME: measures every pair on the window $window, which must have just opened
# with the focus in Text1, and leaves it with its example's inputs; tells each figure through the
# caller's note and fails through its fail. Screenshots go to $shot and beside it.
colour_pairs() {
    local scheme=$1 before=${shot%.png}-before.png
    local explained=${shot%.png}-explanation.png reported=${shot%.png}-message.png
    press() { press_in "$window" "$@"; }
    capture
    local w window_ground
    w=$(width)
    window_ground=$(ground)
    # Where the controls are, in pixels of this window: their text, and where a focus frame goes.
    local text2 text3 rotor_speed text2_edge button_edge depth
    text2=$(twips_inset "$w" 360 1080 1215 495 3)
    text3=$(twips_inset "$w" 360 1800 1215 495 4)
    rotor_speed=$(twips_inset "$w" 4560 240 1455 615 4)
    text2_edge=$(edge_region "$w" 360 1080 1215 495)
    button_edge=$(edge_region "$w" 360 3960 1695 615)
    depth=$(edge_depth "$w")

    captions_and_boxes_legible "$scheme"
    texts_legible "$scheme" <<<'1680 2520 2415 495 0 «Приведённое индуктивное сопротивление...»'

    # Tab from Text1 to Text2: the frame the focus draws, in the box's edge.
    cp "$shot" "$before"
    press Tab
    wait_for 30 focus_drawn "$text2_edge" || fail "$scheme: Tab drew no focus frame on Text2 within 30 s"
    focus_frame_pairs "$scheme" Text2 "$text2_edge" "$text2" "$window_ground"

    # «1,5» pole pairs are read as 1: the box's right end shows the mark, Shift+F1 explains it.
    local mark box_ground
    mark=$(right_square "$text2")
    box_ground=$(ground_and_contrast "$shot" "$text2" | cut -d' ' -f1)
    press ctrl+a
    xdotool type '1,5'
    wait_for 30 shows "$mark" 1.5 || fail "$scheme: no mark on Text2 after «1,5» within 30 s"
    pair_at_least 3 "$scheme" "the mark of a box not read whole" \
        "$(ground_and_contrast_against "$shot" "$mark" "$box_ground")"
    # The explanation takes no focus from the window: Escape is pressed there.
    popup_pair "$scheme" "explanation beside a box" shift+F1 root_children image_inset "$explained" \
        Escape window

    # No pole pairs; Tab to the button, whose focus frame is measured; Space reports the error.
    press ctrl+a 0 Tab
    capture
    cp "$shot" "$before"
    press Tab
    wait_for 30 focus_drawn "$button_edge" || fail "$scheme: Tab drew no focus frame on the button within 30 s"
    focus_frame_pairs "$scheme" "the button" "$button_edge" \
        "$(twips_inset "$w" 360 3960 1695 615 4)" "$window_ground"
    # The message box takes the focus: Return is pressed in it.
    popup_pair "$scheme" "error message" space titled_windows message_text_region "$reported" \
        Return popup

    # One pole pair again: the results, and a long text in Text3, shown from its picture once
    # the focus has left it.
    press ctrl+a 1 Tab Tab space
    wait_for 30 shows "$rotor_speed" 3 || fail "$scheme: no results within 30 s"
    pair_at_least 4.5 "$scheme" "the rotor speed's box" "$(ground_and_contrast "$shot" "$rotor_speed")"
    printf '7%.0s' $(seq 4096) | xclip -selection clipboard -i >/dev/null 2>&1
    press shift+Tab ctrl+a ctrl+v Tab
    # «370» leaves the box's right end empty, the long text fills it.
    wait_for 30 shows "$(right_square "$text3")" 3 ||
        fail "$scheme: the long text did not show in Text3 within 30 s"
    pair_at_least 4.5 "$scheme" "the long text's picture" "$(ground_and_contrast "$shot" "$text3")"
}

# The conditions colour_pairs waits for, each on a new screenshot: the focus drew in an edge
# (against $before), something in a region stands at a contrast, a window shows its text.
focus_drawn() { capture && changed_in_edge "$before" "$shot" "$1" "$depth"; }
shows() { capture && stands_out "$1" "$2"; }
window_shows_text() { # window image region-function
    import -window "$1" "$2" 2>/dev/null && stands_out_in "$2" "$("$3" "$2")" 3
}
titled_windows() { xdotool search --onlyvisible --name '^Торвелин\.$' 2>/dev/null || true; }

# Keys pressed in WINDOW, given the focus first, as its user would.
press_in() { # window keys...
    xdotool windowactivate --sync "$1" >/dev/null 2>&1 || true
    shift
    xdotool key "$@"
}

# popup_pair SCHEME WHAT OPEN LIST REGION IMAGE CLOSE CLOSE_IN: OPEN, pressed in the window,
# shows the WHAT, a window new among those the function LIST names; once it has drawn its text in
# REGION (a function of its screenshot IMAGE), that text stands at 4.5:1 against its ground, and
# CLOSE, pressed in the window or in the popup as CLOSE_IN says, takes it away.
popup_pair() {
    local scheme=$1 what=$2 open=$3 list=$4 region=$5 image=$6 close=$7 close_in=$8
    local windows_before popup
    windows_before=$("$list")
    press "$open"
    wait_for 30 eval 'popup=$(new_viewable_window "$list" "$windows_before")' ||
        fail "$scheme: $open showed no $what within 30 s"
    wait_for 30 window_shows_text "$popup" "$image" "$region" ||
        fail "$scheme: the $what drew no text within 30 s"
    pair_at_least 4.5 "$scheme" "the $what" "$(ground_and_contrast "$image" "$("$region" "$image")")"
    if [[ $close_in == popup ]]; then press_in "$popup" "$close"; else press "$close"; fi
    wait_for 30 window_gone "$popup" || fail "$scheme: $close left the $what up"
}

# As twips_inset, grown by PAD pixels at each side.
twips_outset() { twips_inset "$1" "$2" "$3" "$4" "$5" "-$6"; }
# The square at the right end of a region: where a box shows its mark.
right_square() {
    local w h x y
    IFS='x+' read -r w h x y <<<"$1"
    printf '%dx%d+%d+%d' "$h" "$h" $((x + w - h)) "$y"
}
# An image less 2 pixels at each side: a popup's text, clear of its frame.
image_inset() {
    local w h
    read -r w h < <(identify -format '%w %h' "$1")
    printf '%dx%d+2+2' $((w - 4)) $((h - 4))
}
# A message box's text: right of its icon, above its button.
message_text_region() {
    local w h
    read -r w h < <(identify -format '%w %h' "$1")
    printf '%dx%d+%d+%d' $((w * 70 / 100)) $((h * 68 / 100)) $((w * 26 / 100)) $((h * 5 / 100))
}

# Whether something in REGION of the screenshot stands at CONTRAST or more against its ground.
stands_out() { stands_out_in "$shot" "$1" "$2"; }
stands_out_in() { # image region contrast
    ground_and_contrast "$1" "$2" | LC_ALL=C awk -v m="$3" '{ exit !($3 >= m) }'
}

# An RRGGBB colour's channel at I (1, 3, 5) as a number, and its luminance, in awk; mawk has no
# strtonum.
hex_awk='
function digit(h) { return index("0123456789abcdef", tolower(h)) - 1 }
function channel(h, i) { return digit(substr(h, i, 1)) * 16 + digit(substr(h, i + 1, 1)) }
function hex_luminance(h) { return luminance(channel(h, 1), channel(h, 3), channel(h, 5)) }
'

# ground_and_contrast_against IMAGE REGION GROUND: as ground_and_contrast, against GROUND
# (RRGGBB) instead of the region's own most frequent colour.
ground_and_contrast_against() {
    region_colours "$1" "$2" | LC_ALL=C awk -v ground="$3" "$contrast_awk$hex_awk"'
        BEGIN { lg = hex_luminance(ground); best = 1 }
        { r = ratio(lg, luminance($2, $3, $4)); if (r > best) best = r }
        END { printf "%s %.4f %.2f\n", ground, lg, best }'
}

# The colours in the edge of REGION, EDGE pixels deep, where AFTER differs from BEFORE: what a
# change of focus draws, as "COUNT R G B RRGGBB", most frequent first.
edge_changes() { # before after region edge
    local w h
    IFS='x+' read -r w h _ <<<"$3"
    paste -d' ' <(convert "$1" -crop "$3" +repage -alpha off -depth 8 txt:- | tail -n +2) \
        <(convert "$2" -crop "$3" +repage -alpha off -depth 8 txt:- | tail -n +2) |
        LC_ALL=C awk -v w="$w" -v h="$h" -v e="$4" "$contrast_awk$hex_awk"'{
            split($1, at, "[,:]"); x = at[1]; y = at[2]
            if (x >= e && x < w - e && y >= e && y < h - e) next
            n = 0
            for (i = 1; i <= NF; i++) if ($i ~ /^#/) hex[++n] = substr($i, 2, 6)
            if (hex[1] != hex[2]) count[hex[2]]++
        }
        END {
            for (c in count)
                printf "%d %d %d %d %s\n", count[c], channel(c, 1), channel(c, 3), channel(c, 5), c
        }' | LC_ALL=C sort -rn
}
changed_in_edge() { [[ -n $(edge_changes "$@") ]]; }
# A control's edge, where its focus frame is drawn: from 2 pixels outside the control to 3 inside,
# clear of a box's selected text, in pixels of the form at its default size, scaled with the
# window WIDTH.
edge_region() { twips_outset "$1" "$2" "$3" "$4" "$5" $(((2 * $1 + 324) / 648)); }
edge_depth() { echo $(((5 * $1 + 324) / 648)); }

# The focus frame's colour, the most frequent of those the focus drew in the control's EDGE,
# against the window's ground and against the control's own ground, in its INSIDE.
focus_frame_pairs() { # scheme name edge inside window-ground
    local frame inside
    frame=$(edge_changes "$before" "$shot" "$3" "$depth" | head -n1 | cut -d' ' -f5)
    inside=$(ground_and_contrast "$shot" "$4" | cut -d' ' -f1)
    pair_at_least 3 "$1" "$2's focus frame #$frame against the window" "$(colour_ratio "$5" "$frame")"
    pair_at_least 3 "$1" "$2's focus frame #$frame against its ground" \
        "$(colour_ratio "$inside" "$frame")"
}
# colour_ratio GROUND COLOUR (RRGGBB): "GROUND LUMINANCE CONTRAST", as ground_and_contrast says.
colour_ratio() {
    LC_ALL=C awk -v g="$1" -v c="$2" "$contrast_awk$hex_awk"'
        BEGIN { lg = hex_luminance(g); printf "%s %.4f %.2f\n", g, lg, ratio(lg, hex_luminance(c)) }'
}

# The root window's children, where a popup such as the explanation, which has no title to be
# found by, is; and the window newly among those the function LIST names that is mapped.
root_children() { xwininfo -root -children | awk '$1 ~ /^0x/ { print $1 }'; }
new_viewable_window() { # list windows-before
    local id
    for id in $("$1" | grep -vxF "$2"); do
        xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable' && { echo "$id"; return 0; }
    done
    return 1
}
window_gone() { ! xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
