# Prints randomly scattered bubbles as mono samples in sox's text format. A bubble is a dying
# sine that rises in pitch: long low ones boil, short high ones crackle like fat in a pan.
# Variables: seconds, per_second, low and high (Hz), ring (seconds).

# awk's own generator differs between implementations; this one gives the same sound everywhere.
function random() {
  seed = (seed * 16807) % 2147483647
  return seed / 2147483647
}

BEGIN {
  rate = 44100
  seed = 7919 * low + high
  total = int(seconds * rate)
  span = int(ring * rate)
  rise = low < 2500 ? 0.3 : 0  # High ones hold their pitch: they glint like coins, not chirp.
  for (bubble = 0; bubble < seconds * per_second; bubble++) {
    start = int((bubble + random()) / per_second * rate + random() * span * 4) % (total - span)
    step = 6.2831853 * low * (high / low) ^ random() / rate
    size = 0.02 + 0.2 * random() ^ 2
    for (i = 0; i < span; i++) {
      age = i / span
      sample[start + i] += size * sin(step * i * (1 + rise * age)) * (1 - exp(-30 * age)) * (1 - age) ^ 3
    }
  }
  print "; Sample Rate " rate
  print "; Channels 1"
  for (i = 0; i < total; i++) printf "0 %.5f\n", sample[i]
}
