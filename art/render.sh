#!/usr/bin/env bash
# Draws every picture of art/pictures.txt and writes it into resources/ in the
# format its name asks for. The same sources give byte-identical files.
# Usage: art/render.sh [OUTDIR]   (default: resources/ beside art/)
set -euo pipefail
art=$(cd "$(dirname "$0")" && pwd)
out=${1:-$art/../resources}
convert=/usr/bin/convert   # ImageMagick itself, whatever else "convert" is on PATH

need=()
command -v rsvg-convert >/dev/null || need+=(librsvg2-bin)
[[ -x $convert ]] || need+=(imagemagick)
command -v python3 >/dev/null || need+=(python3)
fc-list "Nimbus Sans" | grep -q . || need+=(fonts-urw-base35 fontconfig)
if ((${#need[@]})); then
  echo "Installing: ${need[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${need[@]}"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 "$art/draw.py" "$work"
mkdir -p "$out"

# No time stamps, comments or colour profiles, so a new render changes no byte.
plain=(-strip +set date:create +set date:modify +set comment)

while IFS=$'\t' read -r name width height; do
  [[ -z $name || $name == \#* ]] && continue
  png="$work/$name.png"
  rsvg-convert -w "$width" -h "$height" -f png -o "$png" "$work/$name.svg"
  target="$out/$name"
  case $name in
    *.gif)   # sprites: edges blended on the white of the lesson surfaces, the rest see-through
      $convert "$png" \( -clone 0 -background white -alpha remove -alpha off \) \
        \( -clone 0 -alpha extract -threshold 50% \) -delete 0 \
        -compose copy_opacity -composite +dither -colors 256 "${plain[@]}" "GIF:$target" ;;
    *.jpg)
      $convert "$png" -background white -alpha remove -alpha off "${plain[@]}" \
        -sampling-factor 1x1 -quality 92 "JPEG:$target" ;;
    *.pict|*.pct)
      $convert "$png" -background white -alpha remove -alpha off "${plain[@]}" \
        -density 72 -units PixelsPerInch "PICT:$target" ;;
    *.*)
      echo "unknown picture format: $name" >&2; exit 1 ;;
    *)       # no extension: PNG, recognised by its content
      $convert "$png" -background white -alpha remove -alpha off "${plain[@]}" \
        -define png:exclude-chunks=date,time,tIME,zTXt,tEXt,iTXt "PNG24:$target" ;;
  esac
done < "$art/pictures.txt"
echo "Rendered $(grep -vc '^#' "$art/pictures.txt") pictures into $out"
