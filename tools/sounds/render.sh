#!/bin/sh
# Renders one sound source to Ogg Vorbis: render.sh SOURCE OUTPUT.ogg SOUNDFONT
# A .abc source is a music loop. A .recipe source is a list of calls to the functions below:
# one or more layers, then one finish. See docs/sound.md.
set -eu
export LC_ALL=C

source=$(realpath "$1")
output=$(realpath -m "$2")
soundfont=$(realpath "$3")
tools=$(dirname "$(realpath "$0")")
rate=44100
layers=0

# The build gives a TMPDIR of its own. The tools below look for a home, a runtime folder or a
# temporary folder, and whatever they leave there goes with the scratch folder.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
export HOME="$scratch" TMPDIR="$scratch" XDG_RUNTIME_DIR="$scratch" XDG_CONFIG_HOME="$scratch" \
  XDG_CACHE_HOME="$scratch" XDG_DATA_HOME="$scratch"

fail() {
  echo "$source: $*" >&2
  exit 1
}

# -R makes noise and dither the same on every build. Some effects spill to a file, by default in /tmp.
sox() { command sox -R -V1 --temp "$scratch" "$@"; }

# process EFFECT...: runs sox effects over the sound in hand.
process() {
  sox sound.wav -e float -b 32 next.wav "$@"
  mv next.wav sound.wav
}

# play_score FILE: performs an ABC score. abc2midi exits with 0 on a wrong bar, hence the grep.
# fluidsynth starts SDL's audio, which would connect to the desktop's sound server, though it
# only writes a file: the dummy driver keeps it to itself.
play_score() {
  abc2midi "$1" -o score.mid >score.log
  if grep -E 'Error|Warning' score.log >&2; then fail "the score has mistakes"; fi
  SDL_AUDIODRIVER=dummy fluidsynth -niq -g 0.4 -r $rate -O float -o synth.dynamic-sample-loading=1 \
    -F sound.wav "$soundfont" score.mid
}

# wrap SAMPLES: cuts to the loop's length and mixes the overhanging tail into the start.
wrap() {
  process pad 0 1
  sox sound.wav body.wav trim 0 "$1s"
  sox sound.wav tail.wav trim "$1s"
  sox -m -v 1 body.wav -v 1 tail.wav sound.wav
}

# gain_to lev|Pk RMS CEILING: the gain that brings the average (lev) or the loudest 50 ms (Pk) to
# RMS dB without taking the peak over CEILING dB. sox's Pk ignores a file's start, hence the pad.
gain_to() {
  lead=0
  if [ "$1" = Pk ]; then lead=0.3; fi
  sox sound.wav -n pad $lead stats 2>&1 | awk -v row="^RMS $1" -v rms="$2" -v ceiling="$3" '
    /^Pk lev/ { room = ceiling - $4 }
    $0 ~ row { gain = rms - $4 }
    END { print (gain < room ? gain : room) }'
}

# limiter CEILING: a sox effect that leans on whatever comes near CEILING dB.
limiter() { echo "compand 0.0002,0.06 -90,-90,$(($1 - 2)),$(($1 - 2)),0,$(($1 - 1)) 0 -90 0.002"; }

encode() {
  mkdir -p "$(dirname "$output")"
  sox sound.wav -C 4 --comment '' clip.ogg gain "$(gain_to "$@")"
  mv clip.ogg "$output"
}

# finish_loop SAMPLES RMS CEILING. The limiter runs over three turns and the middle one is kept,
# so it is in the same state on both sides of the seam.
finish_loop() {
  wrap "$1"
  process gain "$(gain_to lev "$2" 0)" repeat 2 $(limiter "$3") trim "$1s" "$1s"
  encode lev "$2" "$3"
}

# add_layer AT PEAK [EFFECT...]: keeps the sound in hand as a mono layer of the recipe.
add_layer() {
  at=$1 peak=$2
  shift 2
  layers=$((layers + 1))
  process gain -12 channels 1 rate $rate "$@"
  sox sound.wav "layer$layers.wav" norm $((peak - 6)) pad "$at"
}

mix_layers() {
  if [ $layers -gt 1 ]; then sox -m layer*.wav sound.wav; else mv layer1.wav sound.wav; fi
}

# ---- Layers. Each starts AT seconds into the sound and peaks at PEAK dB, relative to the others.

# synth AT PEAK SOX-SYNTH-ARGUMENTS... [EFFECT...]
synth() {
  at=$1 peak=$2
  shift 2
  sox -r $rate -n -e float -b 32 sound.wav synth "$@"
  add_layer "$at" "$peak"
}

# strike AT PEAK SECONDS WAVE [HZ] [EFFECT...]: a synth that starts at once and dies away.
strike() {
  at=$1 peak=$2 seconds=$3
  shift 3
  synth "$at" "$peak" "$seconds" "$@" fade l 0 "$seconds" "$seconds" fade t 0.001
}

# notes AT PEAK PROGRAM TEMPO ABC [EFFECT...]: a phrase in eighths on a General MIDI instrument.
notes() {
  printf '%s\n' X:1 M:none L:1/8 "Q:1/4=$4" K:C "%%MIDI program $3" '%%MIDI beat 100 100 100 1' \
    "$5 z4" >phrase.abc
  play_score phrase.abc
  at=$1 peak=$2
  shift 5
  add_layer "$at" "$peak" "$@"
}

# bubbles AT PEAK SECONDS PER-SECOND LOW-HZ HIGH-HZ RING-SECONDS [EFFECT...]
bubbles() {
  awk -v seconds="$3" -v per_second="$4" -v low="$5" -v high="$6" -v ring="$7" \
    -f "$tools/bubbles.awk" >bubbles.dat
  sox bubbles.dat -e float -b 32 sound.wav
  at=$1 peak=$2
  shift 7
  add_layer "$at" "$peak" "$@"
}

# say AT PEAK woman|man|boy STRETCH WORDS [EFFECT...]: WORDS between slashes are phones.
say() {
  case $3 in
    woman) voice='slt --setf int_f0_target_mean=215 --setf int_f0_target_stddev=40' cents=0 ;;
    man) voice=rms cents=200 ;;
    boy) voice='awb --setf int_f0_target_mean=175 --setf int_f0_target_stddev=30' cents=250 ;;
    *) fail "no voice is called $3" ;;
  esac
  case $5 in
    /*/) flite -voice $voice --setf duration_stretch="$4" -p "pau $(echo "$5" | tr -d /) pau" -o sound.wav ;;
    *) flite -voice $voice --setf duration_stretch="$4" -t "$5" -o sound.wav ;;
  esac
  at=$1 peak=$2
  shift 5
  add_layer "$at" "$peak" speed "${cents}c" rate $rate highpass 80 \
    norm -6 silence 1 0.005 -56d "$@"
}

# breath AT PEAK SECONDS ATTACK FORMANT-HZ: air through an open mouth, for sighs and coughs.
breath() {
  synth "$1" "$2" "$3" pinknoise gain -24 highpass 300 lowpass 3500 \
    equalizer "$5" 4q 14 equalizer $(($5 * 9 / 5)) 5q 12 equalizer $(($5 * 4)) 6q 8 \
    fade t 0 "$3" "$3" fade t 0 "$3" "$3" fade q "$4"
}

# ---- Finishes.

# one_shot RMS [CEILING]: cuts the silence off both ends and sets the loudest 50 ms to RMS dB.
# The padding keeps Vorbis from turning the first and last samples into a click.
one_shot() {
  mix_layers
  process norm -6 silence 1 1s -56d reverse silence 1 1s -52d fade t 0.01 reverse fade t 0.001 pad 0.005 0.05
  process gain "$(gain_to Pk "$1" 0)" $(limiter "${2:--6}")
  encode Pk "$1" "${2:--6}"
}

# spoken: a one-shot at the level that all voices share.
spoken() { one_shot -18 -10; }

# steady_loop SECONDS: for noise. Layers last half a second longer, which fades into the start.
steady_loop() {
  mix_layers
  process fade q 0.5 "$1.5" 0.5
  finish_loop $(($1 * rate)) -32 -20
}

# rhythm_loop SECONDS: for beats, which a cross-fade would double.
rhythm_loop() {
  mix_layers
  finish_loop $(($1 * rate)) -32 -20
}

music() {
  beats=$(sed -n 's/^% Loop: \([0-9]*\) beats.*/\1/p' "$source")
  tempo=$(sed -n 's/^Q:.*=//p' "$source")
  [ -n "$beats" ] && [ -n "$tempo" ] || fail 'music needs a "% Loop: N beats" line and a Q: line'
  play_score "$source"
  process gain -6 highpass 40
  finish_loop $((rate * 60 * beats / tempo)) -23 -9
}

rm -f "$output"
case $source in
  *.abc) music ;;
  *) . "$source" ;;
esac
[ -f "$output" ] || fail "the recipe has no finish"
