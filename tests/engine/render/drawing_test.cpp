/*
 * Paints small scenes through the Studio fixture and judges sorting, layers, paint, clipping,
 * effects and page loading by the pixels that come out. Most tests place objects at pixel
 * coordinates, call Shoot, which steps the app and captures the picture, and compare colours; a
 * few render into a target of their own and read it back. What is set on the camera or a material
 * lasts from one shot to the next, so the order of steps within a test matters.
 */
#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/assets.h"
#include "engine/render/command_buffer.h"
#include "engine/render/graphics.h"
#include "engine/render/image_effect.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_texture.h"
#include "engine/render/studio.h"
#include "engine/screen.h"

namespace perch {
namespace {

using Drawing = Studio;

TEST_F(Drawing, PaintsByOrderThenDistanceThenAge) {
  // The camera looks along +z, so a smaller z is nearer. At x 10 order 1 beats the nearer green,
  // at x 30 the nearer red beats the later green, and at x 50 the later, half-clear red blends
  // with the green.
  Square({10, 10, 5}, 8, RED, 1);
  Square({10, 10, 0}, 8, GREEN, 0);
  Square({30, 10, 0}, 8, RED);
  Square({30, 10, 5}, 8, GREEN);
  Square({50, 10, 0}, 8, GREEN);
  Square({50, 10, 0}, 8, WithAlpha(RED, 0.5f));
  const Image shot = Shoot();
  EXPECT_THAT(shot.GetPixel(10, 10), LooksLike(RED));
  EXPECT_THAT(shot.GetPixel(30, 10), LooksLike(RED));
  EXPECT_THAT(shot.GetPixel(50, 10), LooksLike(Color(0.5f, 0.5f, 0, 1)));
  // A picture the wrong way up would have the first squares here, at 96 - 10.
  EXPECT_THAT(shot.GetPixel(10, 86), LooksLike(BLACK));
  // The squares share one stock material and one sprite, so they must go out as a single batch.
  EXPECT_EQ(app.Get<RenderSystem>().LastFrame().DrawCalls, 1);
}

TEST_F(Drawing, CamerasKeepToTheirLayersAndRectanglesBetweenTheBars) {
  Screen::Resize(64, 64);
  ASSERT_GT(Screen::Offset().x, 0);
  Square({32, 48, 0}, 500, RED).Object().SetLayer(3);
  camera.CullingMask = 1;
  camera.BackgroundColor = BLUE;
  auto& inset = camera.Object().AddChild("Inset").Add<Camera>({.depth = 1, .cullingMask = 1 << 3});
  // The picture between the bars is 48 by 64, so this rectangle begins at (24, 32), and column 23
  // still belongs to the first camera.
  inset.ViewportRect = {{0.5f, 0.5f}, {1, 1}};
  const Image shot = Shoot();
  ASSERT_EQ(shot.Width(), 48);
  EXPECT_THAT(shot.GetPixel(0, 0), LooksLike(BLUE));
  EXPECT_THAT(shot.GetPixel(23, 63), LooksLike(BLUE));
  EXPECT_THAT(shot.GetPixel(24, 32), LooksLike(RED));
  EXPECT_THAT(shot.GetPixel(47, 63), LooksLike(RED));
}

TEST_F(Drawing, PaintColoursAMaskAndItsGrainStaysOnThePaperInAPan) {
  // Four texels over 64 pixels are 16 wide each, with centres near columns 8, 24, 40 and 56. Red
  // takes the gradient from Top to Bottom, green the light colour, blue the accent and black the
  // ink.
  Image mask(4, 1);
  for (int x = 0; const Color& part : {RED, GREEN, BLUE, BLACK}) mask.SetPixel(x++, 0, part);
  const auto paint = Material::Create(Paint{.Top = WHITE, .Bottom = BLUE, .Grain = Color(0)});
  paint->SetColor("_LightColour", RED);
  paint->SetColor("_AccentColour", GREEN);
  auto& sprite = scene.AddChild("Mask").Add<SpriteRenderer>(
      Sprite::Create(Texture::FromImage(mask, {.smooth = false}), {0, 0}), paint);
  sprite.Size = Vec2(64, 96);
  const Image plain = Shoot();
  EXPECT_THAT(plain.GetPixel(8, 95), LooksLike(WHITE));
  EXPECT_THAT(plain.GetPixel(8, 0), LooksLike(BLUE));
  EXPECT_THAT(plain.GetPixel(24, 40), LooksLike(RED));
  EXPECT_THAT(plain.GetPixel(40, 40), LooksLike(GREEN));
  EXPECT_THAT(plain.GetPixel(56, 40), LooksLike(Assets::GetPaint("paper", "ink").Top));

  paint->SetColor("_GrainColour", BLACK);
  const Image before = Shoot();
  // Moving the camera 3 to the left shifts the picture 3 to the right, so column 8 must reappear
  // as column 11.
  camera.Object().SetLocalPosition({29, 48, -10});
  const Image after = Shoot();
  int specks = 0;
  for (int y = 0; y < 96; ++y) {
    // White and blue both have a full blue channel, so only grain can darken it here.
    specks += before.GetPixel(8, y).b < 0.9f;
    ASSERT_THAT(after.GetPixel(11, y), LooksLike(before.GetPixel(8, y)));
  }
  EXPECT_GT(specks, 3);
}

TEST_F(Drawing, ABlendShapeMovesAFeatheredMesh) {
  const MeshPtr mesh = Mesh::Quad({20, 20});
  for (const Vertex& v : mesh->Vertices) mesh->BlendShape.push_back(v.Position + Vec3(0, 40, 0));
  mesh->Feather(8);
  // Weight 50 is half of the shape's 40, which lifts the centre from y 20 to 40. The quad's edge
  // is at x 42, so x 44 tests the feathered margin.
  scene.AddChild("Mesh", {32, 20, 0})
      .Add<MeshRenderer>(mesh, Material::Stock("Unlit/Transparent"))
      .BlendShapeWeight = 50;
  const Image shot = Shoot();
  EXPECT_THAT(shot.GetPixel(32, 20), LooksLike(BLACK));
  EXPECT_THAT(shot.GetPixel(32, 40), LooksLike(WHITE));
  EXPECT_NEAR(shot.GetPixel(44, 40).r, 0.5f, 0.15f);
}

TEST_F(Drawing, SlicesKeepTheirBordersAndClipsNest) {
  struct Panel : Renderer {
    void Draw(DrawList& list, const Camera&) override {
      list.PushClip({{0, 0}, {64, 50}}, Mat4(1));
      // Only the 40 by 50 overlap may be painted. If this clip replaced the first instead of
      // narrowing it, (20, 50) would show.
      list.PushClip({{0, 0}, {40, 96}}, Mat4(1));
      list.AddSprite(*Material::Stock("Unlit/Transparent"), Frame, Mat4(1), WHITE,
                     {{0, 0}, {64, 96}}, 4);
    }
    Sprite Frame;
  };
  Image frame(3, 3, RED);
  frame.SetPixel(1, 1, GREEN);
  auto& panel = scene.Add<Panel>();
  panel.Frame = *Sprite::Create(Texture::FromImage(frame, {.smooth = false}), {0, 0}, 1);
  // The one-texel border is drawn 4 pixels wide, so pixel 3 is red and pixel 4 green; a plain
  // stretch would stay red to about x 21.
  panel.Frame.Border = Vec4(1);
  const Image shot = Shoot();
  EXPECT_THAT(shot.GetPixel(3, 20), LooksLike(RED));
  EXPECT_THAT(shot.GetPixel(4, 4), LooksLike(GREEN));
  EXPECT_THAT(shot.GetPixel(40, 20), LooksLike(BLACK));
  EXPECT_THAT(shot.GetPixel(20, 50), LooksLike(BLACK));
}

TEST_F(Drawing, CommandsAccumulateInATargetThatIsNeverCleared) {
  const auto commands = std::make_shared<CommandBuffer>();
  camera.AddCommandBuffer(commands);
  camera.TargetTexture = RenderTexture::Create(64, 96);
  camera.Clears = false;
  for (const float y : {10, 60}) {
    // The camera holds this same buffer, so refilling it changes the next render. The first quad
    // can then survive only in the uncleared target.
    commands->Clear();
    commands->DrawMesh(*Mesh::Quad({8, 8}), glm::translate(Mat4(1), Vec3(10, y, 0)),
                       Material::Stock("Unlit/Transparent"));
    camera.Render();
  }
  const Image picture = camera.TargetTexture->ReadPixels();
  EXPECT_THAT(picture.GetPixel(10, 10), LooksLike(WHITE));
  EXPECT_THAT(picture.GetPixel(10, 60), LooksLike(WHITE));
  EXPECT_THAT(picture.GetPixel(10, 86), LooksLike(Color(0)));
}

TEST_F(Drawing, AReplacementShaderDrawsOnlyTaggedMaterials) {
  Square({10, 10, 0}, 8, RED);
  // OwnMaterial keeps the tag off the stock material that both squares start with.
  Square({30, 10, 0}, 8, RED).OwnMaterial()->SetTag("RenderType");
  camera.SetReplacementShader(Shader::Find("Unlit/Texture"), "RenderType");
  const Image shot = Shoot();
  EXPECT_THAT(shot.GetPixel(10, 10), LooksLike(BLACK));
  EXPECT_THAT(shot.GetPixel(30, 10), LooksLike(WHITE));
  camera.ResetReplacementShader();
  EXPECT_THAT(Shoot().GetPixel(10, 10), LooksLike(RED));
}

TEST_F(Drawing, EffectsChainOverWhatEarlierCamerasDrew) {
  struct Shift : ImageEffect {
    void OnRenderImage(RenderTexture* source, RenderTexture* destination) override {
      const MaterialPtr material = Material::Create("Unlit/Texture");
      // Sampling a quarter of the width further left moves the picture 16 pixels to the right, so
      // two of these carry the square from 10 to 42.
      material->SetTextureOffset("_MainTex", {-0.25f, 0});
      Graphics::Blit(source, destination, material.get());
    }
  };
  Square({10, 10, 0}, 8, RED);
  auto& upper = scene.AddChild("Upper");
  // This camera sees no layer and clears nothing, which leaves its effects just the first camera's
  // picture to work on.
  upper.Add<Camera>({.depth = 1, .cullingMask = 0, .clear = false});
  upper.Add<Shift>();
  upper.Add<Shift>();
  const Image shot = Shoot();
  EXPECT_THAT(shot.GetPixel(42, 10), LooksLike(RED));
  EXPECT_THAT(shot.GetPixel(10, 10), LooksLike(BLACK));
}

TEST_F(Drawing, PagesLoadOnlyWhenSeenOrAskedForAndFollowTheLifeStage) {
  auto& head =
      scene.AddChild("Head", {5000, 48, 0}).SetLocalScale(60).Add<SpriteRenderer>("bird/head");
  const TexturePtr page = head.GetSprite()->Page;
  Shoot();
  head.Object().SetLocalPosition({32, 48, 0});
  app.Step();
  EXPECT_FALSE(page->IsUploaded());

  // While hidden, the head cannot load its page by being seen, so the upload below must come from
  // Preload.
  head.Object().SetActive(false);
  app.Get<RenderSystem>().Preload(scene);
  Shoot();
  EXPECT_FALSE(page->IsUploaded()) << "Pages wait while the scene opens.";
  app.RunFor(0.5f);
  Shoot();
  EXPECT_TRUE(page->IsUploaded());

  head.Object().SetActive(true);
  const Color young = Shoot().GetPixel(24, 60);
  Assets::SetStage(3);
  const Color old = Shoot().GetPixel(24, 60);
  EXPECT_GT(young.r - young.b, 0.4f);
  EXPECT_LT(old.r - old.b, 0.2f);
}

TEST_F(Drawing, AHollowDrawingIsBakedToStripsThatLoseNothingOfIt) {
  const SpritePtr frame = Assets::GetSprite("drawing/mount");
  auto& sprite =
      scene.AddChild("Frame").Add<SpriteRenderer>(frame, Material::Stock("Unlit/Texture"));
  camera.Object().SetLocalPosition({0, 0, -10});
  camera.BackgroundColor = BLUE;
  EXPECT_THAT(Shoot().GetPixel(32, 48), LooksLike(BLUE)) << "Nothing is drawn in the hole.";

  // The reference is a copy with one quad over the whole trim; changing the sprite itself would
  // alter the strips it is compared with.
  auto whole = std::make_shared<Sprite>(*frame);
  whole->Shape = *Mesh::Quad(frame->Trim.Size());
  for (Vertex& vertex : whole->Shape.Vertices) {
    vertex = frame->VertexAt(Vec2(vertex.Position) + frame->Trim.Centre());
  }
  sprite.SetMaterial(Material::Stock("Unlit/Transparent"));
  camera.OrthographicSize = 800;
  // The tilt runs the strips' edges across the pixel grid, where gaps or overlaps between them
  // would show.
  camera.Object().SetLocalEuler({0, 0, 20});
  camera.TargetTexture = RenderTexture::Create(1400, 1400);
  camera.Render();
  const Image strips = camera.TargetTexture->ReadPixels();
  sprite.SetSprite(whole);
  camera.Render();
  const Image quad = camera.TargetTexture->ReadPixels();
  for (int i = 0; i < 1400 * 1400 * 4; ++i) {
    if (std::abs(strips.Bytes()[i] - quad.Bytes()[i]) > 8)
      FAIL() << "Pixel " << i / 4 << " differs.";
  }
}

TEST_F(Drawing, EveryShaderCompiles) {
  const auto folder = Assets::Path("shaders");
  for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
    if (file.path().extension() != ".frag") continue;
    const std::string name = file.path().lexically_relative(folder).replace_extension();
    Square({0, 0, 0}, 0.01f, WHITE).SetMaterial(Material::Create(name));
  }
  // Errors logged while drawing fail the test in the fixture's TearDown. The count below only
  // proves that something was drawn.
  Shoot();
  EXPECT_GE(app.Get<RenderSystem>().LastFrame().DrawCalls, 5);
}

}  // namespace
}  // namespace perch
