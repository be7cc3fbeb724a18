/*
 * Builds sound effects from noise, tones and resonances and saves them as waves under Sounds/.
 * Small makers such as Thud, Whoosh, Latch and Voice return signals. The Make functions scale
 * these, delay them with At and add them up, then pass the sum to Effect, which trims, fades and
 * saves it. Factors inside a sum balance its layers, while `peak` places the finished sound among
 * the others. The wind is a loop and goes straight to SaveWave instead.
 */
#include <cmath>

#include "art/sounds/instruments.h"
#include "art/sounds/sounds.h"

namespace quorvel::art {
namespace {

/// `peak` sets a sound's place in the mix, so that content can play them all at volume 1.
void Effect(const std::string& name, float peak, const Signal& signal) {
  // The quiet tail is trimmed after the filter and before the fade, so that the closing 0.01
  // seconds of fade fall on sound that can still be heard. The loop stops only at a sample of
  // 0.001 or more, so the signal must hold one.
  Signal trimmed = signal.HighPass(30);
  while (std::abs(trimmed.samples.back()) < 0.001f) trimmed.samples.pop_back();
  SaveWave("Sounds/" + name, {trimmed.Faded(0.0005f, 0.01f)}, peak);
}

// A falling tone under noise that darkens with it. A frequency of 120 makes the tone drop from 180
// to 72 and the noise filter from 1080 to 240.
Signal Thud(float frequency, float seconds) {
  return Tone(seconds, {frequency * 1.5f, frequency * 0.6f}, {1, 0.25f}).Struck() +
         Noise(seconds).LowPass({frequency * 9, frequency * 2}).Struck() * 1.5f;
}

// The fades take up 0.4 and 0.6 of the length, so the sound swells and dies with no level stretch
// between.
Signal Whoosh(float seconds, Glide pitch) {
  return Noise(seconds).BandPass(pitch, 2).Faded(seconds * 0.4f, seconds * 0.6f) * 1.5f;
}
Signal Rustle(float seconds) {
  return Noise(seconds).BandPass(2200, 0.7f).Fluttered({37, 23}, 0.7f).Struck(seconds * 0.2f) * 0.5f;
}

Signal Knock(float frequency) {
  return Resonance(0.14f, frequency, {{1, 0.8f}, {1.6f, 0.5f, 0.7f}, {2.7f, 0.3f, 0.4f}}) +
         Noise(0.015f).LowPass(3500).Struck(0.0005f) * 0.4f;
}

Signal Metal(float frequency, float seconds) {
  return Resonance(seconds, frequency,
                   {{1, 0.5f}, {1.51f, 0.3f, 0.8f}, {2.32f, 0.3f, 0.6f}, {3.43f, 0.2f, 0.4f}, {4.9f, 0.1f, 0.3f}});
}

// Each layer follows the one frequency: 1200 gives metal at 1200, a click around 2400 and a knock
// at 300.
Signal Latch(float frequency) {
  return Metal(frequency, 0.07f) + Noise(0.035f).BandPass(frequency * 2, 1).Struck(0.0005f) * 1.5f +
         Knock(frequency / 4) * 0.4f;
}
Signal Bubble(float frequency) { return Tone(0.11f, {frequency, frequency * 2.4f}).Struck(0.01f); }
// Forty harmonics are needed because the rate is so low: at 28 the fortieth reaches 1120, still
// above the band of 600 to 950 that colours the creak.
Signal Creak(float seconds, Glide rate) {
  return Tone(seconds, rate, std::vector<float>(40, 0.1f), 0.06f).BandPass({600, 950}, 5).Faded(0.06f, 0.15f);
}

Signal Blast(float seconds, float depth, float brightness) {
  return (Noise(seconds * 0.15f).Struck(0.0005f) * 0.7f +
          Noise(seconds).LowPass({brightness, depth * 1.5f}).Struck() * 1.6f +
          Tone(seconds * 0.6f, {depth * 1.8f, depth * 0.5f}).Struck() * 0.8f)
      .Driven(2);
}

/// A voice: a buzz through the two resonances that make a vowel. `rasp` runs from 0 to 1.
Signal Voice(float seconds, Glide pitch, Glide jaw, Glide tongue, float rasp) {
  // Rasp acts in three places: it raises the noise from 0.1 to 0.6, deepens the flutter and lifts
  // the drive from 1 to 2. Even at 0 a little breath remains.
  const Signal buzz =
      (Tone(seconds, pitch, Sawtooth(40), 0.03f) + Noise(seconds) * (0.1f + rasp * 0.5f)).Fluttered({34, 21}, rasp);
  return (buzz.BandPass(jaw, 4) + buzz.BandPass(tongue, 6) * 0.6f)
      .Driven(1 + rasp)
      .Faded(seconds * 0.12f, seconds * 0.6f);
}

void MakeInterface() {
  Effect("UI/Hover", 0.14f, Knock(1150));
  Effect("UI/Click", 0.38f, Knock(700) * 0.5f + Phrase(Marimba, 0.045f, "A5 E6"));
  Effect("UI/Back", 0.34f, Phrase(Marimba, 0.06f, "E5 A4"));
  // Both pairs are tritones, six semitones apart, and the second lies a semitone lower, which
  // makes the harsh, sinking sound of a refusal.
  Effect("UI/Error", 0.42f, Phrase(Marimba, 0.12f, "Eb4+A3 D4+G#3"));
  Effect("UI/Open", 0.28f, Rustle(0.2f) + Whoosh(0.18f, {500, 1600}) * 0.4f + Knock(520).At(0.13f) * 0.4f);
  Effect("UI/Close", 0.28f, Whoosh(0.14f, {1500, 500}) * 0.5f + Knock(330).At(0.1f) * 0.6f);
  Effect("UI/Save", 0.4f, Phrase(Harp, 0.09f, "G4 D5 B5").Reverberated(0.8f, 0.3f));
}

void MakeMovement() {
  for (int i = 1; i <= 3; ++i) {
    // Step 1 has a thud at 97 and a rustle of 0.11 seconds, step 3 has 121 and 0.15, so the steps
    // differ slightly.
    Effect("Movement/Step" + std::to_string(i), 0.2f,
           Thud(85 + 12 * i, 0.11f) + Rustle(0.09f + 0.02f * i).At(0.012f) * 0.9f);
  }
  Effect("Movement/Jump", 0.3f, Thud(120, 0.08f) * 0.5f + Whoosh(0.22f, {400, 1300}));
  Effect("Movement/Land", 0.42f, Thud(80, 0.24f) + Thud(110, 0.1f).At(0.04f) * 0.5f + Rustle(0.2f));
  Effect("Movement/Vault", 0.36f, Knock(210) * 0.7f + Whoosh(0.38f, {900, 400}).At(0.04f) + Rustle(0.3f));
  Effect("Movement/Climb", 0.26f, Knock(260) + Rustle(0.22f));
  Effect("Movement/Grapple", 0.5f,
         Whoosh(0.4f, {700, 2400}).Fluttered(24, 0.7f) + (Metal(1250, 0.4f) + Knock(240)).At(0.36f));
  const Signal pulley = Tone(2.4f, {240, 620}, Sawtooth(10)).BandPass(1500, 2).Fluttered({18, 45}, 0.5f);
  // The fade covers the pulley and its hiss, which both run 2.4 seconds, but not the latch, whose
  // sharp start it would swallow.
  Effect("Movement/ZipLine", 0.36f,
         Latch(900) * 0.5f + (pulley + Noise(2.4f).BandPass({700, 2200}, 1) * 0.5f).Faded(0.3f, 0.7f));
}

void MakeCombat() {
  Effect("Combat/Swing", 0.45f, Whoosh(0.24f, {2200, 450}));
  Effect("Combat/Hit", 0.6f, (Thud(125, 0.2f) + Noise(0.07f).BandPass(1700, 1).Struck() * 2).Driven(1.6f));
  Effect("Combat/Block", 0.55f, Metal(620, 0.5f) + Knock(240));
  Effect("Combat/Impact", 0.36f, Knock(340) + Noise(0.16f).BandPass({3200, 900}, 1).Struck());
  Effect("Combat/Hurt", 0.55f, Thud(100, 0.14f) * 0.6f + Voice(0.24f, {200, 135}, {680, 480}, 1150, 0.2f));
  Effect("Combat/Death", 0.6f, Voice(0.85f, {190, 85}, {750, 400}, {1200, 800}, 0.3f) + Thud(70, 0.35f).At(0.65f));
  Effect("Combat/Explosion", 0.9f, (Blast(1.7f, 52, 3200) + Rustle(1.1f).At(0.15f) * 0.5f).Reverberated(1.3f, 0.3f));

  Effect("Enemies/Growl", 0.5f, Voice(0.9f, {95, 70}, {380, 560}, {800, 1050}, 0.8f));
  Effect("Enemies/Screech", 0.42f, Voice(0.5f, {330, 220}, {900, 650}, {2200, 1500}, 0.7f));
  Effect("Enemies/Roar", 0.7f, Voice(1.3f, {72, 48}, {600, 320}, {1000, 650}, 1).Reverberated(0.8f, 0.25f));
  Effect("Enemies/Attack", 0.5f,
         Voice(0.32f, {110, 150}, {450, 750}, 1200, 0.8f) + Whoosh(0.2f, {1400, 400}).At(0.16f) * 0.7f);
  Effect("Enemies/Hurt", 0.45f, Voice(0.26f, {160, 100}, {650, 420}, 1000, 0.7f));
  Effect("Enemies/Death", 0.52f,
         Voice(0.95f, {135, 45}, {650, 260}, {1100, 600}, 0.9f) + Thud(70, 0.3f).At(0.7f) * 0.8f);
  Effect("Enemies/Alert", 0.5f, Voice(0.3f, {150, 200}, {600, 380}, {1700, 2200}, 0.15f));
}

/// The sounds that every gun has; the lower its `voice`, the heavier it seems.
void MakeGun(const std::string& name, float voice, float peak, const Signal& shot) {
  Effect("Weapons/" + name + "Shot", peak, shot);
  Effect("Weapons/" + name + "Empty", 0.3f, Latch(voice * 1.5f));
  Effect("Weapons/" + name + "Draw", 0.36f,
         Rustle(0.25f) + Latch(voice).At(0.17f) + Latch(voice * 1.3f).At(0.25f) * 0.6f);
  // The events start at 0, 0.08, 0.55, 0.85 and 0.97 seconds for every gun, and only the pitches
  // follow `voice`. For the rifle's 1100 the latches are at 1320, 770, 1100 and 1485.
  Effect("Weapons/" + name + "Reload", 0.45f,
         Latch(voice * 1.2f) * 0.7f + Whoosh(0.2f, {voice * 2, voice}).At(0.08f) * 0.4f +
             (Latch(voice * 0.7f) + Thud(150, 0.1f) * 0.6f).At(0.55f) + Latch(voice).At(0.85f) * 0.8f +
             Latch(voice * 1.35f).At(0.97f));
}

void MakeWeapons() {
  MakeGun("Rifle", 1100, 0.6f, Blast(0.22f, 125, 6000).Reverberated(0.45f, 0.16f));
  MakeGun("Sniper", 850, 0.85f, Blast(0.55f, 85, 8000).Reverberated(1.4f, 0.3f));
  MakeGun("Bazooka", 480, 0.8f, Blast(0.45f, 65, 1800) + Noise(1).BandPass({2400, 500}, 1).Struck(0.06f) * 1.4f);
  // The bow has sounds of its own but keeps the suffixes that MakeGun uses: Shot, Empty, Draw and
  // Reload.
  Effect("Weapons/BowShot", 0.55f,
         Tone(0.28f, {165, 135}, Sawtooth(14)).LowPass({3000, 250}).Struck() + Knock(280) * 0.5f +
             Whoosh(0.22f, {3000, 1200}) * 0.4f);
  Effect("Weapons/BowCharge", 0.24f, Creak(0.7f, {28, 75}));
  Effect("Weapons/BowEmpty", 0.25f, Tone(0.15f, 120, Sawtooth(6)).Struck());
  Effect("Weapons/BowDraw", 0.3f, Rustle(0.25f) + Knock(380).At(0.18f) * 0.5f);
  Effect("Weapons/BowReload", 0.26f, Whoosh(0.2f, {1500, 3000}) * 0.4f + Knock(760).At(0.2f));
  Effect("Weapons/SwordDraw", 0.36f, Whoosh(0.3f, {2500, 5000}) * 0.5f + Metal(1700, 0.7f).At(0.16f) * 0.6f);
  Effect("Weapons/Holster", 0.28f, Rustle(0.24f) + Thud(140, 0.1f).At(0.15f) * 0.3f);
}

void MakeWorld() {
  const auto coins = [](int count) {
    Signal heap;
    // Coins fall 0.055 seconds apart with a little scatter. Adding 1 to Chance() keeps the first
    // start from going below zero as long as Chance() is no lower than -1.
    for (int i = 0; i < count; ++i)
      heap.Add(Metal(2500 + 500 * Chance(), 0.25f), i * 0.055f + 0.01f * (1 + Chance()), 0.5f);
    return heap;
  };
  Effect("World/Coin", 0.36f, coins(2) + Bell(Pitch("A6"), 0).At(0.06f) * 0.4f);
  // The two rests hold the chime back by 0.2 seconds, to about when the last of the five coins
  // falls at 0.22.
  Effect("World/Purchase", 0.48f, coins(5) + Phrase(Bell, 0.1f, "- - D6 F#6+A6") * 0.5f);
  Effect("World/PickUp", 0.36f, Rustle(0.12f) + Bubble(380) * 0.6f + Phrase(Marimba, 0.06f, "- D5 A5"));
  Effect("World/Equip", 0.4f, Rustle(0.2f) + (Metal(780, 0.25f) + Knock(220)).At(0.1f) * 0.6f);
  Effect("World/Door", 0.58f,
         (Latch(520) + Creak(0.9f, {45, 100}).At(0.1f) * 1.4f + Thud(75, 0.35f).At(0.95f)).Reverberated(0.6f, 0.2f));
  Effect("World/Chest", 0.5f,
         Latch(800) + Creak(0.4f, {70, 140}).At(0.08f) + Knock(170).At(0.45f) +
             Phrase(Bell, 0.07f, "D5 F#5 A5 D6").At(0.5f) * 0.4f);
  // Kept as one signal so that the three blows at 0, 0.24 and 0.48 match, with the middle one
  // softer.
  const Signal hammer = Metal(980, 0.45f) + Knock(260);
  Effect("World/Craft", 0.5f,
         hammer + hammer.At(0.24f) * 0.7f + hammer.At(0.48f) + Phrase(Bell, 0.08f, "G5 D6").At(0.7f) * 0.5f);
  Effect("World/Drink", 0.4f,
         Bubble(210) + Bubble(250).At(0.17f) + Bubble(230).At(0.35f) + Bubble(340).At(0.5f) * 0.6f);
  Effect("World/Eat", 0.34f,
         Rustle(0.1f) + Rustle(0.12f).At(0.18f) + Rustle(0.1f).At(0.38f) * 0.6f + Thud(160, 0.07f) * 0.15f);
  Effect("World/Talk", 0.3f,
         Voice(0.13f, {150, 170}, 450, 1000, 0) + Voice(0.22f, {190, 140}, {600, 420}, 1300, 0).At(0.14f));

  constexpr float kWindLoop = 12;
  Signal wind;
  // Eight gusts start 1.5 seconds apart. Each lasts 5, fading in for 2.4 and out for 2.6, so once
  // under way three or four overlap and the wind does not drop out. The last ends at 15.5, past
  // the loop length given to Looped.
  for (float start = 0; start < kWindLoop; start += 1.5f) {
    const Glide pitch{420 + 170 * Chance(), 480 + 220 * Chance()};
    wind.Add(Noise(5).BandPass(pitch, 2.5f).LowPass(1100).Faded(2.4f, 2.6f), start, 0.7f + 0.3f * Chance());
  }
  // Effect would trim and fade the ends, and that dip would be heard each time the loop came
  // round.
  SaveWave("Sounds/World/Wind", {wind.Looped(kWindLoop)}, 0.25f);
}

void MakeSkills() {
  Effect("Skills/Dash", 0.5f, Whoosh(0.34f, {350, 3000}) + Thud(90, 0.15f) * 0.4f);
  Effect(
      "Skills/Heal", 0.45f,
      (Phrase(Harp, 0.07f, "F4 A4 C5 F5 G5 C6") + Phrase(Strings, 0.6f, "F4+C5+A5") * 0.4f).Reverberated(1.4f, 0.5f));
  Signal poison = Noise(0.7f).HighPass(3500).Struck(0.08f) * 0.25f;
  // The bubbles weaken from 1 to 0.37, and the last starts at 0.455, within the 0.7 seconds of
  // hiss.
  for (int i = 0; i < 8; ++i) poison.Add(Bubble(330 + 150 * Chance()), i * 0.065f, 1 - i * 0.09f);
  Effect("Skills/Poison", 0.42f, poison);
  Effect("Skills/PowerStrike", 0.72f,
         Whoosh(0.22f, {500, 2200}) + (Blast(0.45f, 70, 1500) + Metal(420, 0.6f)).At(0.18f));
  Effect("Skills/Whirlwind", 0.52f, Whoosh(0.85f, {500, 1700}).Fluttered({5, 9}, 0.9f));
  Effect("Skills/Blessing", 0.45f,
         (Phrase(Bell, 0.11f, "A5 C#6 E6 B6") * 0.6f + Phrase(Strings, 0.9f, "A3+E4+C#5") * 0.5f)
             .Reverberated(1.6f, 0.5f));
  Effect("Skills/Unlock", 0.45f, (Latch(1200) * 0.5f + Phrase(Bell, 0.09f, "- E5 B5 E6+G#6")).Reverberated(1, 0.3f));
}

void MakeFanfares() {
  const auto fanfare = [](const std::string& name, float peak, const Signal& signal) {
    Effect("Fanfares/" + name, peak, signal.Reverberated(1.6f, 0.4f));
  };
  // Both parts reach their last chord at 0.34 seconds: after four bell beats of 0.085 and two horn
  // beats of 0.17.
  fanfare("LevelUp", 0.6f,
          Phrase(Bell, 0.085f, "D5 F#5 A5 D6 F#6+A6") + Phrase(Horn, 0.17f, "- A3+E4 D4+F#4+A4:4") * 0.5f);
  fanfare("QuestStart", 0.5f, Phrase(Harp, 0.06f, "D4 A4 D5") + Phrase(Flute, 0.16f, "- A5 D6:3") * 0.6f);
  fanfare("QuestUpdate", 0.4f, Phrase(Bell, 0.12f, "A5 D6"));
  fanfare("QuestComplete", 0.6f,
          Phrase(Horn, 0.16f, "G4+B3 A4+C#4 D4+F#4+D5:5") * 0.6f + Phrase(Harp, 0.06f, "-:5 D4 A4 D5 F#5 A5 D6"));
  fanfare("WaveStart", 0.72f, Phrase(Horn, 0.25f, "D3+A3:2 A3+D4:5") + Phrase(Drum, 0.25f, "D2 D2 A1:5"));
  fanfare("WaveClear", 0.55f, Phrase(Horn, 0.14f, "F4+A3 G4+C4 A4+D4+F#4:5") + Phrase(Bell, 0.14f, "- - D6") * 0.6f);
  // Nine beats of 0.2 bring melody, chords and drum to the final chord at 1.8 seconds. The bell
  // counts in beats of 0.1, so its rest is 18 long. If the timing of one part changes, the others
  // must follow.
  fanfare("Victory", 0.72f,
          Phrase(Horn, 0.2f, "D4 F#4 A4 B4:3 A4 B4 C#5 D5:9") +
              Phrase(Horn, 0.2f, "D3+A3:3 G3+D4:3 A3+E4:3 D3+A3+F#4:9") * 0.5f +
              Phrase(Drum, 0.2f, "D2:3 G2:3 A2 A2 A2 D2") * 0.8f + Phrase(Bell, 0.1f, "-:18 D5 F#5 A5 D6 F#6") * 0.5f);
  // Horn, strings and drum meet on beat 4, at 1.68 seconds, in D minor.
  fanfare("Defeat", 0.6f,
          Phrase(Horn, 0.42f, "A4 F4 G4 E4 D4:4") * 0.7f +
              Phrase(Strings, 0.42f, "D3+A3:2 Bb2+G3 A2+C#4 D3+F3+A3:4") * 0.6f + Phrase(Drum, 0.42f, "-:4 D2"));
}

}  // namespace

void MakeEffects() {
  MakeInterface();
  MakeMovement();
  MakeCombat();
  MakeWeapons();
  MakeWorld();
  MakeSkills();
  MakeFanfares();
}

}  // namespace quorvel::art
