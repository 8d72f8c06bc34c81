/*
 * Turns the "layout" data table into typed settings and picks the entry that fits the current
 * screen. Read walks the table, and a ReadInto overload for each type fills one field or passes
 * its parts on to the others. Lists of layouts get one entry for each platform, built from the
 * phone's values. Get hands out the copy held by the app, and lookups choose a platform from the
 * screen's aspect each time they are asked.
 */
#include "screens/custom_layout_config.h"

#include "engine/app.h"
#include "engine/assets/assets.h"
#include "engine/screen.h"

namespace perch {
namespace {

// Each reader leaves a field as it is when the table does not name it.
void ReadInto(const Data& data, bool& value) { value = data.AsBool(value); }
void ReadInto(const Data& data, float& value) { value = data.AsFloat(value); }
void ReadInto(const Data& data, Vec2& value) { value = data.AsVec2(value); }
void ReadInto(const Data& data, Vec3& value) { value = data.AsVec3(value); }

// A list is replaced whole, not merged: a tablet entry with two numbers drops all of the phone's.
void ReadInto(const Data& data, std::vector<float>& values) {
  if (data.Exists()) values = data.AsFloats();
}

void ReadInto(const Data& data, TextAlignment& value) {
  // The position in this list is cast straight to the enum, so the names must keep TextAlignment's
  // order: "Center" is found at 4 and becomes value 4.
  constexpr std::string_view NAMES[] = {"TopLeft", "Top",        "TopRight", "Left",       "Center",
                                        "Right",   "BottomLeft", "Bottom",   "BottomRight"};
  const auto* name = std::ranges::find(NAMES, data.AsString());
  // A missing or misspelt name is not found, and the alignment stays as it was.
  if (name != std::end(NAMES)) value = static_cast<TextAlignment>(name - NAMES);
}

void ReadInto(const Data& data, PlatformLayout& layout) {
  ReadInto(data["Position"], layout.Position);
}

void ReadInto(const Data& data, DrawingCanvasLayout& layout) {
  ReadInto(data["CameraSize"], layout.CameraSize);
}

void ReadInto(const Data& data, PaletteColoursLayout& layout) {
  ReadInto(data["Width"], layout.Width);
}

void ReadInto(const Data& data, FeetLayout& layout) {
  ReadInto(data["Scale"], layout.Scale);
  ReadInto(data["ScaleY"], layout.ScaleY);
  ReadInto(data["ScaleZ"], layout.ScaleZ);
}

void ReadInto(const Data& data, WaterfallColliderLayout& layout) {
  ReadInto(data["Position"], layout.Position);
  ReadInto(data["Scale"], layout.Scale);
  ReadInto(data["FlowLinesScale"], layout.FlowLinesScale);
}

void ReadInto(const Data& data, BirdLayout& layout) {
  ReadInto(data["Position"], layout.Position);
  ReadInto(data["Rotation"], layout.Rotation);
  ReadInto(data["Scale"], layout.Scale);
}

void ReadInto(const Data& data, GardenLayout& layout) {
  ReadInto(data["FrontHillPosition"], layout.FrontHillPosition);
  ReadInto(data["MiddleHillPosition"], layout.MiddleHillPosition);
  ReadInto(data["BackHillPosition"], layout.BackHillPosition);
  ReadInto(data["CameraOffset"], layout.CameraOffset);
  ReadInto(data["CameraLimits"], layout.CameraLimits);
  ReadInto(data["zDepths"], layout.zDepths);
}

void ReadInto(const Data& data, BirdDialogueLayout& layout) {
  ReadInto(data["Position"], layout.Position);
  ReadInto(data["MaxTextSize"], layout.MaxTextSize);
  ReadInto(data["Alignment"], layout.Alignment);
  ReadInto(data["LeftMargin"], layout.LeftMargin);
  ReadInto(data["RightMargin"], layout.RightMargin);
  ReadInto(data["TopMargin"], layout.TopMargin);
  ReadInto(data["BottomMargin"], layout.BottomMargin);
  ReadInto(data["WrappingDisabled"], layout.WrappingDisabled);
}

// The phone's entry, and the other two platforms' as changes to it.
template <class Layout>
void ReadInto(const Data& data, std::vector<Layout>& layouts) {
  constexpr std::pair<const char*, Platform> PLATFORMS[] = {
      {"Phone", Platform::Phone}, {"Tablet", Platform::Tablet}, {"IphoneX", Platform::IphoneX}};
  // A missing or empty table adds no entries at all, which differs from three entries full of
  // defaults.
  if (data.Size() == 0) return;
  for (const auto& [name, platform] : PLATFORMS) {
    Layout& layout = layouts.emplace_back();
    layout.Platform = platform;
    // The phone's values go in first and the platform's own are laid over them. If the phone gives
    // a position and a scale of 2, and the tablet only a scale of 3, the tablet ends up with that
    // position and 3. For the phone itself the second read changes nothing.
    ReadInto(data["Phone"], layout);
    ReadInto(data[name], layout);
  }
}

void ReadInto(const Data& data, BirdDialogueLayouts& layout) {
  ReadInto(data["LeftLayouts"], layout.LeftLayouts);
  ReadInto(data["MiddleLayouts"], layout.MiddleLayouts);
  ReadInto(data["RightLayouts"], layout.RightLayouts);
  ReadInto(data["ArtGalleryLayouts"], layout.ArtGalleryLayouts);
  ReadInto(data["PoetryLayouts"], layout.PoetryLayouts);
  ReadInto(data["PoemReadingLayouts"], layout.PoemReadingLayouts);
  ReadInto(data["GardenLayouts"], layout.GardenLayouts);
}

// The table is read by the member's initialiser, so making this struct is what loads the layout.
struct LoadedLayout {
  CustomLayoutConfig config = CustomLayoutConfig::Read(Assets::GetData("layout"));
};

}  // namespace

const CustomLayoutConfig& CustomLayoutConfig::Get() {
  return App::Current().Get<LoadedLayout>().config;
}

CustomLayoutConfig CustomLayoutConfig::Read(const Data& table) {
  CustomLayoutConfig config;
  for (const Data& element : table["Elements"]) {
    // The element goes in with an empty list, which is then filled in place through back(). Its
    // key in the table becomes the name that FindElement looks for.
    config.Elements.push_back({element.Key(), {}});
    ReadInto(element, config.Elements.back().Platforms);
  }
  // Keys here are plain strings, and a table without one of them raises no complaint: a list stays
  // empty and a single value keeps its default. A renamed key must change in both places.
  ReadInto(table["DrawingCanvasLayouts"], config.DrawingCanvasLayouts);
  ReadInto(table["PaletteColoursLayouts"], config.PaletteColoursLayouts);
  ReadInto(table["BirdDialogueLayouts"], config.BirdDialogueLayouts);
  ReadInto(table["BirdBoldTextDialogueLayouts"], config.BirdBoldTextDialogueLayouts);
  ReadInto(table["BirdLayouts"], config.BirdLayouts);
  ReadInto(table["BirdLandingLeftLayouts"], config.BirdLandingLeftLayouts);
  ReadInto(table["BirdLandingMiddleLayouts"], config.BirdLandingMiddleLayouts);
  ReadInto(table["BirdLandingRightLayouts"], config.BirdLandingRightLayouts);
  ReadInto(table["BirdWeatherRightFootLayouts"], config.BirdWeatherRightFootLayouts);
  ReadInto(table["BirdWeatherLeftFootLayouts"], config.BirdWeatherLeftFootLayouts);
  ReadInto(table["WaterfallColliderLayouts"], config.WaterfallColliderLayouts);
  ReadInto(table["WaterfallTrailColliderLayouts"], config.WaterfallTrailColliderLayouts);
  ReadInto(table["GardenLayouts"], config.GardenLayouts);
  // From here on the values stand alone and are the same for each platform.
  ReadInto(table["DefaultFeetScale"], config.DefaultFeetScale);
  ReadInto(table["LeftFeetScale"], config.LeftFeetScale);
  ReadInto(table["RightFeetScale"], config.RightFeetScale);
  ReadInto(table["IphoneMin"], config.IphoneMin);
  ReadInto(table["IphoneMax"], config.IphoneMax);
  return config;
}

Platform CustomLayoutConfig::GetPlatform() const {
  const float aspect = Screen::Aspect();
  // Both tests are strict, so an aspect equal to either limit counts as a phone. With limits of
  // 0.5 and 0.6, say, 0.45 gives IphoneX, 0.5 gives Phone and 0.75 gives Tablet. IphoneMin must
  // not be above IphoneMax.
  if (aspect < IphoneMin) return Platform::IphoneX;
  return aspect > IphoneMax ? Platform::Tablet : Platform::Phone;
}

Vec3 CustomLayoutConfig::GetPosition(std::string_view name) const {
  const PlatformLayout* layout = FindElement(name);
  // An unknown name gives the origin, which a caller cannot tell from a real position of zero.
  // FindElement returns null instead.
  return layout ? layout->Position : Vec3(0);
}

const PlatformLayout* CustomLayoutConfig::FindElement(std::string_view name) const {
  // The search goes in table order and stops at the first match. The result points into this
  // config's own lists, so it must not be kept beyond them.
  const auto found = std::ranges::find(Elements, name, &LayoutElement::Name);
  return found == Elements.end() ? nullptr : ForCurrentPlatform(found->Platforms);
}

}  // namespace perch
