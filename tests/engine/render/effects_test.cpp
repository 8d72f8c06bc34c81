/*
 * Checks particles, trails, material tweens and picture files, mostly by running the app for a set
 * time and looking at what is left. Tests of lifetime hold a Ref, which turns empty once its
 * object is destroyed, so it can be asked afterwards. The last test runs in child processes with a
 * limit on memory, so that neither the limit nor a crash reaches the other tests.
 */
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/files.h"
#include "engine/render/image.h"
#include "engine/render/particle_system.h"
#include "engine/render/studio.h"
#include "engine/render/trail_renderer.h"

namespace perch {
namespace {

using Effects = Studio;

TEST(Particles, FollowTheirRateAndDieOutOnceTheLoopEnds) {
  App app;
  const Ref<ParticleSystem> rain =
      World::Current().AddScene("Test").AddChild("Rain").Add<ParticleSystem>(
          {.prewarm = true, .destroyWhenDone = true, .rate = 20, .lifetime = 2});
  app.Step();
  // A steady count is rate times lifetime: 20 * 2 = 40, there from the first step thanks to
  // prewarm.
  EXPECT_NEAR(rain->ParticleCount(), 40, 2);
  rain->SetEmissionRate(80);
  // Longer than one lifetime, so the particles of the old rate are gone and 80 * 2 = 160 remain.
  app.RunFor(2.5f);
  EXPECT_NEAR(rain->ParticleCount(), 160, 3);
  rain->SetLoop(false);
  app.RunFor(1);
  // Emission has ended, but the last particles still have time to live; the object goes only after
  // them.
  EXPECT_FALSE(rain->IsPlaying());
  EXPECT_TRUE(rain->IsAlive());
  app.RunFor(2);
  EXPECT_FALSE(rain);
}

TEST_F(Effects, AParticleFliesAndFallsThroughStepsThatAreNotDrawn) {
  auto& source = scene.AddChild("Source", {10, 80, 0});
  source.Add<ParticleSystem>({.loop = false,
                              .rate = 0,
                              .burst = 1,
                              .lifetime = 2,
                              .direction = {1, 0, 0},
                              .speed = 40,
                              .gravity = {0, -100, 0},
                              .size = 10,
                              .colours = {RED}});
  app.Step();
  // The particle is already out and must not follow its source. After 1 second it is at x 10 + 40
  // = 50 and about y 80 - 100 / 2 = 30, and its size of 10 covers row 28.
  source.SetLocalPosition({0, 0, 0});
  app.RunFor(1);
  EXPECT_THAT(Shoot().GetPixel(50, 28), LooksLike(RED));
}

TEST_F(Effects, ATrailLiesAlongThePathAndTakesItsObjectWithIt) {
  const Ref<SceneObject> finger = scene.AddChild("Finger");
  auto& trail = finger->Add<TrailRenderer>(
      {.startWidth = 10, .endWidth = 10, .startColor = GREEN, .endColor = GREEN});
  for (int x = 10; x <= 50; x += 5) {
    finger->SetLocalPosition({x, 40, 0});
    app.Step();
  }
  const Image shot = Shoot();
  EXPECT_THAT(shot.GetPixel(30, 40), LooksLike(GREEN));
  // A width of 10 reaches 5 to each side of y 40, so 47 is outside the trail.
  EXPECT_THAT(shot.GetPixel(30, 47), LooksLike(BLACK));
  trail.Tuning.autodestruct = true;
  app.RunFor(0.3f);
  EXPECT_TRUE(finger);
  app.RunFor(0.3f);
  EXPECT_FALSE(finger);
}

TEST(Materials, TweenFromTheShadersDefaultAndEndTheirTweensWhenTheyGo) {
  App app;
  Owner owner;
  MaterialPtr material = Material::Create("Sprite");
  const Tween fade = material->TweenAlpha(owner, "_TintColour", 0, 1).SetEase(Ease::Linear);
  app.RunFor(0.5f);
  // The white comes from the shader's default, as no colour was set; halfway through a linear
  // second the alpha is 0.5.
  EXPECT_THAT(material->GetColor("_TintColour"), LooksLike(Color(1, 1, 1, 0.5f)));
  // The owner is still alive, so the tween has to end because its material went.
  material.reset();
  app.Step();
  EXPECT_FALSE(fade.Active());
}

TEST(Images, SurviveBothFormatsTheRightWayUpAndRefuseDamage) {
  Image image(16, 32, BLUE);
  // Fills rows 0 to 15 and leaves 16 to 31 blue, so a flipped picture would swap the two colours
  // read below.
  for (int i = 0; i < 16 * 16; ++i) image.SetPixel(i % 16, i / 16, RED);
  for (const std::string& bytes : {image.EncodePng(), image.EncodeJpeg(90)}) {
    const auto read = Image::Decode(bytes);
    ASSERT_TRUE(read);
    EXPECT_THAT(read->GetPixel(3, 3), LooksLike(RED));
    EXPECT_THAT(read->GetPixel(3, 28), LooksLike(BLUE));
    EXPECT_FALSE(Image::Decode(bytes.substr(0, 30)));
  }
  EXPECT_FALSE(image.Save("no/such/folder/picture.png"));
}

// Far less memory than a file of gigabytes takes, and more than the game needs.
void LimitMemory() {
  std::ifstream statm("/proc/self/statm");
  size_t pages = 0;
  statm >> pages;
  // The first number in statm is the address space in use, in pages. The limit adds 256 MiB to
  // that, since a fixed figure could be below what the process already holds.
  const rlim_t most = pages * sysconf(_SC_PAGESIZE) + (rlim_t(256) << 20);
  const rlimit limit{most, most};
  setrlimit(RLIMIT_AS, &limit);
}

// A picture's head tells how large its file can be. One padded far beyond that is refused before
// the rest of it is read, so that even one of more bytes than there is memory for ends nothing.
TEST(Images, AFileFarLargerThanItsPictureIsRefusedUnread) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "the sanitizers reserve more memory than the limit below allows";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
  GTEST_SKIP() << "the sanitizers reserve more memory than the limit below allows";
#endif
#endif
  const TemporaryFolder folder;
  const std::filesystem::path file = folder.Path() / "padded.jpg";
  const std::string jpeg = Image(16, 16, RED).EncodeJpeg(50);
  // 64 MiB would fit within the limit, so its refusal must come from the size check; 4 GiB would
  // not fit at all.
  for (const auto& [size, loads] : {std::pair<uintmax_t, bool>{jpeg.size() + 1000, true},
                                    {uintmax_t(64) << 20, false},
                                    {uintmax_t(4) << 30, false}}) {
    SCOPED_TRACE(size);
    // Writing afresh drops the last round's padding, and the temporary stream closes at the end of
    // the statement, before the file is resized.
    std::ofstream(file, std::ios::binary) << jpeg;
    std::filesystem::resize_file(file, size);
    EXPECT_EXIT(
        {
          LimitMemory();
          const bool read = Image::Load(file).has_value();
          const bool sized = Image::SizeOf(file).has_value();
          std::exit(read == loads && sized == loads ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
  }
}

}  // namespace
}  // namespace perch
