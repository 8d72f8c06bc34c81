#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"
#include "engine/text/text_style.h"

namespace perch {

class Data;

// The shape of the screen: an ordinary phone, a squarer tablet or a very tall phone. Desktop is
// never chosen.
enum class Platform { Phone, Tablet, IphoneX, Desktop };

struct GenericLayout {
  perch::Platform Platform = perch::Platform::Phone;
};

struct PlatformLayout : GenericLayout {
  Vec3 Position{0};
};

// The local position of the scene object of that name.
struct LayoutElement {
  std::string Name;
  std::vector<PlatformLayout> Platforms;
};

struct DrawingCanvasLayout : GenericLayout {
  float CameraSize = 0;
};

struct PaletteColoursLayout : GenericLayout {
  float Width = 0;
};

struct FeetLayout : GenericLayout {
  float Scale = 1;
  float ScaleY = 1;
  float ScaleZ = 1;
};

struct WaterfallColliderLayout : GenericLayout {
  Vec3 Position{0};
  Vec3 Scale{1};
  float FlowLinesScale = 1;
};

struct BirdLayout : GenericLayout {
  Vec3 Position{0};
  Vec3 Rotation{0};
  Vec3 Scale{1};
};

struct GardenLayout : GenericLayout {
  Vec3 FrontHillPosition{0};
  Vec3 MiddleHillPosition{0};
  Vec3 BackHillPosition{0};
  Vec3 CameraOffset{0};
  Vec2 CameraLimits{0};
  std::vector<float> zDepths;
};

// One placement of a label of the bird's speech.
struct BirdDialogueLayout : GenericLayout {
  Vec3 Position{0};
  float MaxTextSize = 100;
  TextAlignment Alignment = TextAlignment::Center;
  float LeftMargin = 0;
  float RightMargin = 0;
  float TopMargin = 0;
  float BottomMargin = 0;
  bool WrappingDisabled = false;
};

struct BirdDialogueLayouts {
  std::vector<BirdDialogueLayout> LeftLayouts;
  std::vector<BirdDialogueLayout> MiddleLayouts;
  std::vector<BirdDialogueLayout> RightLayouts;
  std::vector<BirdDialogueLayout> ArtGalleryLayouts;
  std::vector<BirdDialogueLayout> PoetryLayouts;
  std::vector<BirdDialogueLayout> PoemReadingLayouts;
  std::vector<BirdDialogueLayout> GardenLayouts;
};

// Every position, scale and size that depends on the shape of the screen. The values are in
// assets/data/layout.json.
struct CustomLayoutConfig {
  static const CustomLayoutConfig& Get();
  static CustomLayoutConfig Read(const Data& table);

  std::vector<LayoutElement> Elements;
  std::vector<DrawingCanvasLayout> DrawingCanvasLayouts;
  std::vector<PaletteColoursLayout> PaletteColoursLayouts;
  perch::BirdDialogueLayouts BirdDialogueLayouts;
  perch::BirdDialogueLayouts BirdBoldTextDialogueLayouts;
  std::vector<BirdLayout> BirdLayouts;
  std::vector<BirdLayout> BirdLandingLeftLayouts;
  std::vector<BirdLayout> BirdLandingMiddleLayouts;
  std::vector<BirdLayout> BirdLandingRightLayouts;
  std::vector<BirdLayout> BirdWeatherRightFootLayouts;
  std::vector<BirdLayout> BirdWeatherLeftFootLayouts;
  std::vector<WaterfallColliderLayout> WaterfallColliderLayouts;
  std::vector<WaterfallColliderLayout> WaterfallTrailColliderLayouts;
  std::vector<GardenLayout> GardenLayouts;
  std::vector<FeetLayout> DefaultFeetScale;
  std::vector<FeetLayout> LeftFeetScale;
  std::vector<FeetLayout> RightFeetScale;
  // A screen whose width over its height lies between these is a Phone.
  float IphoneMin = 0;
  float IphoneMax = 1;

  // From the screen's present shape.
  Platform GetPlatform() const;

  bool HasElement(std::string_view name) const { return FindElement(name) != nullptr; }
  // Zero for an element that is not listed.
  Vec3 GetPosition(std::string_view name) const;

  // The list's entry for the current platform, or null.
  template <class Layout>
  const Layout* ForCurrentPlatform(const std::vector<Layout>& layouts) const {
    const auto found = std::ranges::find(layouts, GetPlatform(), &GenericLayout::Platform);
    return found == layouts.end() ? nullptr : &*found;
  }
  const BirdLayout* GetBirdLayoutForCurrentPlatform(const std::vector<BirdLayout>& layouts) const {
    return ForCurrentPlatform(layouts);
  }
  const FeetLayout* GetFeetScaleForCurrentPlatform(const std::vector<FeetLayout>& layouts) const {
    return ForCurrentPlatform(layouts);
  }

private:
  const PlatformLayout* FindElement(std::string_view name) const;
};

}  // namespace perch
