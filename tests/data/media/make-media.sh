#!/usr/bin/env bash
# Makes the media fixtures of the video decoder, image item and icon panel tests. The
# files are committed; run this again only to change them (needs ffmpeg with libx264).
set -euo pipefail
cd "$(dirname "$0")"
ff() { ffmpeg -hide_banner -loglevel error -nostdin -y "$@"; }
flat() { echo "color=c=$1:s=$2:r=$3:d=$4"; }

# A still picture: 100 x 60, one colour.
ff -f lavfi -i "$(flat 0xC83228 100x60 1 1)" -frames:v 1 picture-100x60.png

# Three frames, red, green, blue, 16 x 16, at 10 frames a second.
ff -f lavfi -i "$(flat black 16x16 10 1)" -frames:v 3 \
   -vf "geq=r='if(eq(N\,0)\,255\,0)':g='if(eq(N\,1)\,255\,0)':b='if(eq(N\,2)\,255\,0)',format=rgb24" \
   three-frames.gif
ff -f lavfi -i "$(flat black 64x64 10 1)" -frames:v 3 \
   -vf "geq=r='if(eq(N\,0)\,255\,0)':g='if(eq(N\,1)\,255\,0)':b='if(eq(N\,2)\,255\,0)',format=rgb24" \
   three-frames-64.gif

# 25 frames a second for 4 s with B-frames; frame i has the luma 16 + 2 i.
index_luma="geq=lum='16+2*N':cb=128:cr=128"
ff -f lavfi -i "$(flat black 32x32 25 4)" -vf "$index_luma" -c:v libx264 -bf 2 -x264-params keyint=12:min-keyint=12:scenecut=0 -qp 2 \
   -pix_fmt yuv420p -movflags +faststart indexed-25fps.mp4
# The same frames in containers that declare no frame count.
ff -i indexed-25fps.mp4 -c copy indexed-25fps.mkv
ff -i indexed-25fps.mp4 -c copy -bsf:v h264_mp4toannexb -f h264 indexed-25fps.h264

# Frame rates for the pacing rule.
for rate in 10 30 60; do
  ff -f lavfi -i "$(flat gray 16x16 $rate 0.5)" -c:v libx264 -bf 0 -pix_fmt yuv420p rate-${rate}fps.mp4
done

# Widths around the 16-column rule: red with the rightmost columns blue.
for width in 1366 1370; do
  ff -f lavfi -i "$(flat red ${width}x4 1 1)" -frames:v 1 \
     -vf "drawbox=x=iw-6:y=0:w=6:h=ih:c=blue:t=fill,format=rgb24" width-${width}.png
done
ff -f lavfi -i "$(flat yellow 6x6 10 1),format=rgb24,crop=5:5:0:0" -frames:v 2 five-wide.gif

# A raw stream whose frame size changes in the middle.
ff -f lavfi -i "$(flat green 32x16 25 0.2)" -c:v libx264 -bf 0 -f h264 /tmp/size-a.h264
ff -f lavfi -i "$(flat blue 48x24 25 0.2)" -c:v libx264 -bf 0 -f h264 /tmp/size-b.h264
cat /tmp/size-a.h264 /tmp/size-b.h264 > size-change.h264
rm -f /tmp/size-a.h264 /tmp/size-b.h264

# A video whose samples last no time: its real base frame rate reads as 1/0.
cp rate-10fps.mp4 zero-rate.mp4
python3 - <<'PY'
data = bytearray(open("zero-rate.mp4", "rb").read())
at = data.find(b"stts")
for entry in range(int.from_bytes(data[at + 8:at + 12], "big")):
    delta = at + 12 + entry * 8 + 4
    data[delta:delta + 4] = bytes(4)
open("zero-rate.mp4", "wb").write(data)
PY

# Pixel formats the scaler can't take: 4-bit BGR, and none known yet (a file cut before
# its first frame).
ff -f lavfi -i "$(flat red 16x8 5 1)" -frames:v 2 -pix_fmt bgr4 -c:v rawvideo -f nut bgr4-16x8.nut
ff -f lavfi -i "$(flat red 64x48 5 1)" -frames:v 3 -c:v libx264 -f matroska /tmp/whole.mkv
head -c 600 /tmp/whole.mkv > cut-before-first-frame.mkv
rm -f /tmp/whole.mkv
