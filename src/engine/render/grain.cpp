/*
 * Scatters random faint specks over an empty tile that repeats both ways, always starting from the
 * same seed.
 */
#include "engine/render/grain.h"

#include "engine/math/random.h"
#include "engine/render/texture.h"

namespace perch {

TexturePtr MakeGrain() {
  std::vector<std::uint8_t> specks(GRAIN_SIZE * GRAIN_SIZE);
  RandomSource random(7);
  for (size_t i = 0; i < specks.size() / 9; ++i) {
    const size_t at = random.Range(0, int(specks.size()));
    const float strength = random.Value();
    // Squaring leans towards faint specks: a strength of 0.5 counts as 0.25 and gives 0.325,
    // stored as 82.
    specks[at] = std::uint8_t(255 * Lerp(0.2f, 0.7f, strength * strength));
    // Some specks are two pixels long, one way or the other.
    const size_t beside = at + (random.Value() < 0.5f ? 1 : GRAIN_SIZE);
    // The remainder wraps a speck that runs off the end back to the first row.
    if (random.Value() < 0.3f) specks[beside % specks.size()] = specks[at];
  }
  auto texture = std::make_shared<CoverageTexture>(
      GRAIN_SIZE, GRAIN_SIZE, TextureSettings{.repeatX = true, .repeatY = true});
  texture->Write(0, 0, GRAIN_SIZE, GRAIN_SIZE, specks);
  return texture;
}

}  // namespace perch
