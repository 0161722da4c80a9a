#!/bin/sh
# Makes the video test scene's sample clip, content/tools/video/SampleVideo.mp4:
# two seconds of a moving colour pattern with a counter and a 440 Hz tone,
# 160 x 90 at 25 frames a second, drawn by ffmpeg's own sources (nothing is
# taken from elsewhere). Run it again after changing it; the clip is kept in
# the repository so that the game makes nothing at start-up.
set -e
out="$(dirname "$0")/SampleVideo.mp4"
ffmpeg -nostdin -loglevel error -y \
  -f lavfi -i "testsrc2=size=160x90:rate=25:duration=2" \
  -f lavfi -i "sine=frequency=440:sample_rate=44100:duration=2" \
  -pix_fmt yuv420p -c:v mpeg4 -q:v 9 -c:a aac -b:a 48k -ac 1 -shortest "$out"
