# shellcheck shell=bash
# Contrast measured on a screenshot, as WCAG 2.2 defines it: the relative luminance of a colour
# (sRGB, linearised) and the ratio (L1 + 0.05) / (L2 + 0.05) of two. Sourced by the tests that
# look at the window; needs ImageMagick.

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

