#!/usr/bin/env bash
# Rebuilds the PICT fixtures of test_pict_reader from the PPM/PNG sources beside this script.
# ./make_fixtures.sh --sources first redraws the sources themselves (awk, then convert).
# Needs ImageMagick 6 (/usr/bin/convert) and, for the netpbm fixture, ppmtopict.
set -euo pipefail
cd "$(dirname "$0")"
CONVERT=/usr/bin/convert
COMPARE=/usr/bin/compare

# Writes a plain PPM (P3) of $1 x $2 pixels; the awk expression $3 sets r, g, b from x, y.
plain_ppm() {
    awk -v w="$1" -v h="$2" "BEGIN {
        print \"P3\"; print w, h; print 255
        for (y = 0; y < h; y++) for (x = 0; x < w; x++) { $3; print r, g, b }
    }"
}

# Same for a plain PGM (P2) holding alpha in a.
plain_pgm() {
    awk -v w="$1" -v h="$2" "BEGIN {
        print \"P2\"; print w, h; print 255
        for (y = 0; y < h; y++) for (x = 0; x < w; x++) { $3; print a }
    }"
}

make_sources() {
    local eight='split("0 255 255 0 0 255 128 18", R); split("0 255 0 255 0 255 64 52", G)
        split("0 255 0 0 255 0 32 86", B)
        i = (int(x / 4) + 2 * int(y / 5) + ((x + y) % 7 == 0 ? 3 : 0)) % 8 + 1'
    plain_ppm 26 26 "$eight; r = R[i]; g = G[i]; b = B[i]" \
        | $CONVERT - palette8_26x26.ppm
    plain_ppm 26 26 'r = (x * 10 + y) % 256; g = (y * 9 + 3 * x) % 256; b = (x * y * 5 + 17) % 256' \
        | $CONVERT - photo_26x26.ppm
    plain_ppm 33 7 'r = (x % 6) * 51; g = x < 20 ? 200 : 40; b = (x * y * 11) % 256 < 128 ? 30 : 220' \
        | $CONVERT - odd_33x7.ppm
    plain_ppm 300 20 'r = int(x / 20) * 17; g = int(y / 4) * 50; b = ((x + y) % 3) * 100' \
        | $CONVERT - wide_300x20.ppm
    plain_ppm 1 1 'r = 18; g = 52; b = 86' | $CONVERT - one_1x1.ppm
    plain_ppm 5 3 'r = x < 2 ? 255 : 0; g = y == 1 ? 255 : 0; b = (x + y) % 2 ? 90 : 0' \
        | $CONVERT - narrow_5x3.ppm
    plain_ppm 7 5 'r = x * 36; g = y * 60; b = 255 - x * 30' > alpha_rgb.tmp.ppm
    plain_pgm 7 5 'a = (x + y) % 4 == 0 ? 0 : (x + y) % 4 == 1 ? 128 : 255' > alpha_a.tmp.pgm
    $CONVERT alpha_rgb.tmp.ppm alpha_a.tmp.pgm -alpha off -compose CopyOpacity -composite \
        -depth 8 -define png:exclude-chunks=date,time +set date:create +set date:modify alpha_7x5.png
    rm -f alpha_rgb.tmp.ppm alpha_a.tmp.pgm
}

[[ "${1:-}" == --sources ]] && make_sources

for name in palette8_26x26 odd_33x7 wide_300x20 one_1x1 narrow_5x3; do
    $CONVERT "$name.ppm" -type Palette "PICT:${name}_indexed.pict"
done
for name in photo_26x26 odd_33x7 wide_300x20 one_1x1; do
    $CONVERT "$name.ppm" -type TrueColor "PICT:${name}_direct.pict"
done
$CONVERT alpha_7x5.png -type TrueColorAlpha PICT:alpha_7x5_direct.pict
if command -v ppmtopict >/dev/null; then
    ppmtopict palette8_26x26.ppm > palette8_26x26_netpbm.pict 2>/dev/null
fi

# ImageMagick's own reading of each picture must match its source pixel for pixel; it
# cannot check narrow_* and one_*, whose rows under 8 bytes it packs when writing but reads
# unpacked.
for pict in *.pict; do
    [[ "$pict" == narrow_* || "$pict" == one_* ]] && continue
    source=${pict%_*}.ppm
    [[ -f "$source" ]] || source=${pict%_*}.png
    differing=$($COMPARE -metric AE "$source" "$pict" null: 2>&1 || true)
    [[ "$differing" == 0 ]] || { echo "$pict differs from $source in $differing pixels" >&2; exit 1; }
done
