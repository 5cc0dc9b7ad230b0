# shellcheck shell=bash
# Contrast measured on a screenshot, as WCAG 2.2 defines it: the relative luminance of a colour
# (sRGB, linearised) and the ratio (L1 + 0.05) / (L2 + 0.05) of two. Sourced by the tests that
# look at the window, whose note tells a figure and whose fail ends the test; needs ImageMagick.

# region_colours IMAGE [GEOMETRY]: the colours of the image, or of its region WxH+X+Y, each as
# "COUNT R G B RRGGBB", most frequent first.
region_colours() {
    local crop=()
    [[ -z ${2:-} ]] || crop=(-crop "$2" +repage)
    convert "$1" "${crop[@]}" -alpha off -depth 8 -format %c histogram:info:- |
        LC_ALL=C awk '{
            count = $1; sub(":", "", count)
            line = $0; sub(/^[^(]*\(/, "", line); sub(/\).*/, "", line); gsub(/[ ,]+/, " ", line)
            split(line, c, " ")
            for (i = 2; i <= NF; i++) if ($i ~ /^#/) hex = substr($i, 2, 6)
            print count, c[1], c[2], c[3], hex
        }' |
        LC_ALL=C sort -rn
}

# The awk functions of luminance and contrast, for the measures below.
contrast_awk='
function linear(c) { c /= 255; return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ^ 2.4 }
function luminance(r, g, b) { return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b) }
function ratio(a, b) { return a > b ? (a + 0.05) / (b + 0.05) : (b + 0.05) / (a + 0.05) }
'

# ground_and_contrast IMAGE [GEOMETRY]: "GROUND LUMINANCE CONTRAST" of the region: its most
# frequent colour (the ground a text or a line stands on), that colour's luminance, and the
# greatest contrast of any colour in the region against it: a text's, where the region holds
# a text on its ground, since the middle of a stem is drawn in the text's own colour.
ground_and_contrast() {
    region_colours "$@" | LC_ALL=C awk "$contrast_awk"'
        NR == 1 { ground = $5; lg = luminance($2, $3, $4); best = 1; next }
        { r = ratio(lg, luminance($2, $3, $4)); if (r > best) best = r }
        END { if (NR) printf "%s %.4f %.2f\n", ground, lg, best }'
}

# pair_at_least MINIMUM SCHEME WHAT "GROUND LUMINANCE CONTRAST": tells the figure, fails below.
pair_at_least() {
    local contrast=${4##* }
    note "$2: $3: ground #${4%% *}, contrast $contrast:1"
    LC_ALL=C awk -v c="$contrast" -v m="$1" 'BEGIN { exit !(c >= m) }' ||
        fail "$2: $3 stands at $contrast:1 against its ground, below $1:1"
}

# The window's screenshot, for the tests that look at the window: the caller sets window (its X
# id) and shot (the file the screenshot goes to).
capture() { import -window "$window" "$shot" 2>/dev/null; }
width() { identify -format %w "$shot"; }
# Places on the form in twips (form/table.h), as pixels of a window WIDTH wide: the form is 9720
# twips, 648 pixels, at the default font, and scales as a whole with a larger one.
twips_region() { # width left top width height
    local w=$1
    shift
    printf '%dx%d+%d+%d' $(($3 * w / 9720)) $(($4 * w / 9720)) $(($1 * w / 9720)) $(($2 * w / 9720))
}
# As twips_region, shrunk by PAD pixels at each side: a box's inside, clear of its frame.
twips_inset() { # width left top width height pad
    local w h x y
    IFS='x+' read -r w h x y <<<"$(twips_region "$1" "$2" "$3" "$4" "$5")"
    printf '%dx%d+%d+%d' $((w - 2 * $6)) $((h - 2 * $6)) $((x + $6)) $((y + $6))
}
# The first caption: once it stands out of its ground on the screenshot, the window has painted
# its form.
caption_region() { twips_region "$(width)" 1680 360 1335 375; }
caption_stands_out() { (($(ground_and_contrast "$shot" "$(caption_region)" | LC_ALL=C awk '{print ($3 >= 3)}'))); }
drawn() { capture && caption_stands_out; }
ground() { ground_and_contrast "$shot" | LC_ALL=C awk '{print $1}'; }
ground_luminance() { ground_and_contrast "$shot" | LC_ALL=C awk '{print $2}'; }
is_dark() { LC_ALL=C awk -v l="$(ground_luminance)" 'BEGIN { exit !(l < 0.1) }'; }
is_light() { LC_ALL=C awk -v l="$(ground_luminance)" 'BEGIN { exit !(l > 0.6) }'; }
# The window's ground is EXPECTED (dark or light) on the screenshot, as WHY (what asked for it, if
# anything) would have it.
opened_as() { # expected [why]
    if [[ $1 == dark ]]; then is_dark; else is_light; fi ||
        fail "${2:+$2 }the window opened with the ground #$(ground), not $1"
}
# The program's window, once it is on screen: sets window.
found() { window=$(xdotool search --onlyvisible --name '^Торвелин\.$' 2>/dev/null | head -n1); [[ -n $window ]]; }

# Each text on standard input, a line each (its region: left, top, width and height in twips and
# an inset in pixels; then its name), at 4.5:1 at least against its ground on the screenshot.
texts_legible() { # scheme
    local w left top cw ch pad name
    w=$(width)
    while read -r left top cw ch pad name; do
        pair_at_least 4.5 "$1" "$name" \
            "$(ground_and_contrast "$shot" "$(twips_inset "$w" "$left" "$top" "$cw" "$ch" "$pad")")"
    done
}
# Captions on the window's ground and numbers in the frequency's and the power's boxes.
captions_and_boxes_legible() { # scheme
    texts_legible "$1" <<'REGIONS'
1680 360 1335 375 0 «Частота тока.»
6120 240 2055 615 0 «Угловая скорость ротора.»
360 360 1215 495 4 the frequency's box
360 3240 1215 495 4 the power's box
REGIONS
}
