; The instruments that the recipes play, and the reverb that every sound goes through.
; The bake reads the settings and their defaults from the "shared" and "takes" comments, and hands
; them over in that order from p4 on. All instruments are about equally loud at db=0.
;
;   db               level
;   pan, toPan       from -1 (left) to 1 (right), at the start and at the end
;   attack, release  seconds of fading in and out
;   fall             decibels lost from start to end
;   pulse, depth     a regular throb: times a second, and how deep from 0 to 1
;   drift            a slow random swell, from 0 to 1
;   hz, to           pitch or centre frequency, at the start and at the end
;shared db=0 pan=0 toPan=pan attack=0.002 release=0.02 fall=0 pulse=0 depth=0.6 drift=0 hz=440 to=hz

sr = 44100
ksmps = 10
nchnls = 2
0dbfs = 1
seed $SEED

giLoop = $LOOP ; The loop's length in seconds; 0 in a one-shot.
giCosine ftgen 0, 0, 16384, 11, 1
gaLeft init 0
gaRight init 0

; In a layer that lasts for all of a loop, the nearest frequency that fits it in whole cycles.
opcode Fitted, i, i
  iHz xin
  xout (giLoop > 0 && p3 > giLoop ? round(iHz * giLoop) / giLoop : iHz)
endop

opcode Pitch, k, 0
  xout expon:k(Fitted(p(13)), p3, Fitted(p(14)))
endop

; The level over time. A layer that overlaps its own start crosses over at equal power if it is
; noisy, and at equal amplitude if it meets itself in phase.
opcode Envelope, k, i
  iNoisy xin
  if giLoop > 0 && p3 > giLoop then
    kLevel linseg 0, p3 - giLoop, 1, 2 * giLoop - p3, 1, p3 - giLoop, 0
    kLevel = (iNoisy == 1 ? sqrt(kLevel) : kLevel)
  else
    iAttack = min(p(7), p3 * 0.98)
    iRelease = min(p(8), p3 * 0.99 - iAttack)
    kLevel linseg 0, iAttack, 1, p3 - iAttack - iRelease, 1, iRelease, 0
    kLevel *= expon:k(1, p3, ampdb(-p(9)))
  endif
  kThrob = 1 - p(11) * (0.5 - 0.5 * poscil:k(1, Fitted(p(10)), giCosine))
  kSwell = 1 + p(12) * jspline:k(0.9, 0.15, 0.7)
  xout 0.1 * ampdb(p(4)) * kLevel * kThrob * kSwell
endop

opcode Place, 0, aai
  aLeft, aRight, iNoisy xin
  kLevel Envelope iNoisy
  kAngle = (line:k(p(5), p3, p(6)) + 1) * $M_PI_4
  gaLeft += aLeft * interp(kLevel * cos(kAngle))
  gaRight += aRight * interp(kLevel * sin(kAngle))
endop

; Two white noises, alike at width 0 and unrelated at width 1.
opcode White, aa, i
  iWidth xin
  aMid random -1, 1
  aSide random -iWidth, iWidth
  iScale = 1 / sqrt(1 + iWidth * iWidth)
  xout (aMid + aSide) * iScale, (aMid - aSide) * iScale
endop

; A pitched sound. bright (0 to 0.95) adds harmonics; fm adds partials at ratio times the pitch,
; and fades as the level falls, as in a bell; vibrato is in semitones, rate times a second.
instr Tone ;takes bright=0 fm=0 ratio=2 vibrato=0 rate=6
  kHz = Pitch() * semitone(poscil:k(p18, Fitted(p19)))
  iModulator = Fitted(p13 * p17) / Fitted(p13)
  aBend poscil kHz * iModulator * p16 * expon:k(1, p3, ampdb(-p9 / 2)), kHz * iModulator
  aPhase phasor kHz + aBend
  aWave = sin(2 * $M_PI * aPhase) / (1 + p15 * p15 - 2 * p15 * cos(2 * $M_PI * aPhase))
  aWave *= sqrt(1 - p15 * p15)
  Place aWave, aWave, 0
endin

; A band of noise: air, hiss, steam, wind. A high q whistles; wander moves it by up to that many octaves.
instr Noise ;takes q=1 width=0.5 wander=0
  kHz = Pitch() * octave(jspline:k(p17, 0.1, 0.5))
  aLeft, aRight White p16
  kGain = 145 / sqrt(kHz / p15)
  aLeft = butterlp(butterbp(aLeft, kHz, kHz / p15), min:k(kHz * 3, 16000))
  aRight = butterlp(butterbp(aRight, kHz, kHz / p15), min:k(kHz * 3, 16000))
  Place aLeft * kGain, aRight * kGain, 1
endin

; All the noise below hz: engines, thunder, moving ground. rough (0 to 1) makes it tumble.
instr Rumble ;takes rough=0 width=0.7
  kHz Pitch
  aLeft, aRight White p16
  aGain = interp(175 / sqrt(kHz) * ampdb(p15 * jspline:k(12, 4, 19)))
  Place butterlp(aLeft, kHz) * aGain, butterlp(aRight, kHz) * aGain, 1
endin

; Something hit, which rings for the layer's length: wood or plastic at metal=0, a steel plate at 1.
instr Strike ;takes metal=0
  kHz Pitch
  iRing = 0.15 + 0.7 * p15
  aWave = poscil:a(expon:a(1.6, p3, 0.003), kHz)
  aWave += poscil:a(expon:a(0.9, p3 * iRing, 0.002), kHz * random:i(1.52, 1.66))
  aWave += poscil:a(expon:a(0.8, p3 * iRing * 0.9, 0.002), kHz * random:i(2.25, 2.45))
  aWave += poscil:a(expon:a(0.6, p3 * iRing * 0.7, 0.002), min:k(kHz * random:i(3.6, 4.2), 15000))
  aWave += poscil:a(expon:a(0.1 + 0.4 * p15, p3 * iRing * 0.5, 0.002), min:k(kHz * random:i(5.3, 6.9), 17000))
  aWave += butterlp(random:a(-3, 3), min(p13 * 8, 9000)) * expon:a(1, 0.03, 0.003)
  Place aWave, aWave, 0
endin

; Many small events at random: drops, stones, sparks, keys, cloth. rate and toRate are events a
; second; each lies within spread octaves of hz and lasts ring seconds. grit runs from a pure blip
; (0) to a burst of noise (1); rise bends it up by octaves, as a drop does in water.
instr Grains ;takes rate=20 toRate=rate spread=0.7 ring=0.03 grit=1 rise=0 width=0.8
  kLevel Envelope 1
  kHz Pitch
  kPan line p5, p3, p6
  if random:k(0, kr) < expon:k(p15, p3, p16) then
    schedulek "Grain", 0, p18 * random:k(0.6, 1.4), 4 * kLevel * ampdb(random:k(-18, 0)), \
      kHz * octave(random:k(-p17, p17)), p19, p20, limit:k(kPan + random:k(-p21, p21), -1, 1)
  endif
endin

instr Grain
  aBlip poscil 1 - p6, expon:a(p5, p3, p5 * octave(p7))
  aBurst = butterbp(random:a(-p6, p6), p5, p5 * 0.6) * 145 / sqrt(p5 * 0.6)
  aWave = (aBlip + butterlp(aBurst, min(p5 * 3, 16000))) * p4 * expon:a(1, p3, 0.003) * linseg:a(0, 0.0006, 1)
  aLeft, aRight pan2 aWave, (p8 + 1) / 2
  gaLeft += aLeft
  gaRight += aRight
endin

; One syllable of the AI's voice. Its pitch passes through via on the way from hz to to. Vowels
; run 0 "oo", 1 "oh", 2 "ah", 3 "eh", 4 "ee"; growl (0 to 1) roughens it.
giFirstFormant ftgen 0, 0, -6, -2, 380, 560, 900, 640, 360, 360
giSecondFormant ftgen 0, 0, -6, -2, 850, 1000, 1400, 2100, 2700, 2700
instr Voice ;takes via=hz vowel=2 toVowel=vowel vibrato=0.15 growl=0
  kHz = expseg:k(p13, p3 / 2, p15, p3 / 2, p14) * semitone(poscil:k(p18, 9))
  kVowel line p16, p3, p17
  kFirst tablei kVowel, giFirstFormant
  kSecond tablei kVowel, giSecondFormant
  aBuzz gbuzz 1, kHz, 14, 1, 0.85, giCosine
  aWave = 5 * butterbp(aBuzz, kFirst, 220) + 6 * butterbp(aBuzz, kSecond, 280) + poscil:a(0.45, kHz)
  aWave *= 1 - p19 * (0.5 + poscil:a(0.5, 47))
  aWave *= 0.85 + poscil:a(0.15, kHz * 1.5) ; The ring of a small loudspeaker.
  aSoft = linen:a(aWave, 0.012, p3, min(0.05, p3 / 3))
  Place aSoft, aSoft, 0
endin

; Plays a tune that has been rendered without reverb.
instr Tape
  aLeft, aRight diskin2 p4, 1
  gaLeft += aLeft
  gaRight += aRight
endin

; p4 is the reverb's level and p5 the size of the space.
instr Output
  denorm gaLeft, gaRight
  aWetLeft, aWetRight reverbsc butterhp(gaLeft, 140), butterhp(gaRight, 140), p5, 6500, sr, 0.4
  outs butterhp(gaLeft + p4 * aWetLeft, 28), butterhp(gaRight + p4 * aWetRight, 28)
  clear gaLeft, gaRight
endin
