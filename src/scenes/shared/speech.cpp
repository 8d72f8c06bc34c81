/*
 * Builds the one canvas on which the bird speaks and the player answers. A single config, made
 * once and shared by pointer, carries the option layouts, timings and palettes to the labels, the
 * buttons and the typing box, so a change to it reaches them all. Each helper adds its own branch
 * under the canvas and returns the component that drives it. AddSpeech makes the sound component
 * first, because the options take a pointer to it, and then hands all the references back
 * together.
 */
#include "scenes/shared/speech.h"

#include "audio/dialogue_audio.h"
#include "engine/assets/assets.h"
#include "engine/ui/ui.h"
#include "screens/text_colour_manager.h"
#include "speech/bird_dialogue.h"
#include "speech/dialogue_option.h"
#include "speech/dialogue_options.h"
#include "speech/floaty_effect.h"
#include "speech/input_option.h"
#include "speech/input_text_field.h"
#include "speech/text_effects_player.h"

namespace perch {
namespace {

using Config = std::shared_ptr<const DialogueOptionConfig>;

constexpr uint32_t INK = 0x35211c;
constexpr int BUTTON_COUNT = 3;

// Two options share a row, and a third lies under them. All rise from below the screen.
OptionsInfo OptionLayout(Platform platform, float halfGap, float scale) {
  // On a phone this is (152 + 2) * 1 = 154, so the upper pair rests 154 above the third option.
  // With a half gap of 279 and boxes 530 wide, 28 units stay free between the two.
  const float row = (Speech::OPTION_SIZE.y + 2) * scale;
  OptionsInfo info{.Platform = platform,
                   .EndPositions = {{-halfGap, row, 0}, {halfGap, row, 0}, {0, 0, 0}, {0, 0, 0}},
                   .Delays = {0, 0.07f, 0.14f, 0},
                   .Speeds = {0.45f, 0.45f, 0.45f, 0.45f},
                   .Easing = Ease::OutQuart,
                   .Scale = scale};
  // The starts are worked out from the finished ends, so moving an end moves its start too. The
  // phone's first option travels from -306 up to 154.
  for (const Vec3& end : info.EndPositions) info.StartPositions.push_back(end - Vec3(0, 460, 0));
  return info;
}

std::vector<Color> Colours(std::initializer_list<uint32_t> hexes) {
  std::vector<Color> colours;
  for (const uint32_t hex : hexes) colours.push_back(Rgb(hex));
  return colours;
}

// The three palettes run through seven hues in the same order, normal, dark and light. Keep their
// lengths and order in step when changing one.
Config MakeConfig() {
  return std::make_shared<DialogueOptionConfig>(DialogueOptionConfig{
      .optionInfos = {OptionLayout(Platform::Phone, 279, 1),
                      OptionLayout(Platform::Tablet, 310, 1.06f)},
      .inputOptionInfo = {.StartPositions = {{0, -140, 0}},
                          .EndPositions = {{0, 170, 0}},
                          .Speeds = {0.4f}},
      .rainbow = Colours({0xff9a86, 0xffbb6b, 0xffe27a, 0xb9e07c, 0x86dcd0, 0x9cc4ff, 0xe0aef2}),
      .darkRainbow =
          Colours({0xa82424, 0x94400a, 0x6e5400, 0x23622a, 0x0c5e66, 0x264a9e, 0x742a8c}),
      .lightRainbow =
          Colours({0xffb3a3, 0xffcd91, 0xffeb9e, 0xcdeb9e, 0xa5e8de, 0xb8d5ff, 0xebc6f7})});
}

// The label becomes a sibling of the backing, not its child, so the backing must already have a
// parent here.
TextEffectsPlayer& AddSpeechLabel(SceneObject& backing, std::string name, std::string_view font,
                                  const Config& config) {
  TextLabel& label =
      ui::AddLabel(*backing.Parent(), std::move(name), {.at = {0, 742}, .size = Speech::LABEL_SIZE},
                   "", Speech::LABEL_STYLE, TextColourManager::Settings().lightColour);
  label.SetFont(Font::Load(font));
  label.Object().Add<CanvasGroup>();
  // Word events are asked for here, while the option texts below leave that setting at its
  // default.
  return label.Object().Add<TextEffectsPlayer>(
      {.config = config,
       .highContrastParent = backing,
       .backgroundSprite = Assets::GetSprite("speech/card"),
       .sendWordEvents = true});
}

// One backing serves both labels, and it has to exist before them, since they find their parent
// through it.
BirdDialogue& AddView(SceneObject& root, const Config& config) {
  SceneObject& holder = ui::AddBox(root, "BirdDialogue", {.anchors = ui::FILL});
  SceneObject& backing = ui::AddBox(holder, "Backing", {});
  auto& regular = AddSpeechLabel(backing, "BirdText", Font::REGULAR, config);
  auto& bold = AddSpeechLabel(backing, "BirdBoldText", Font::BOLD, config);
  auto& view = holder.Add<BirdDialogue>(regular, bold);
  holder.Add<TextColourManager>({}, view);
  return view;
}

DialogueOptions& AddOptions(SceneObject& root, const Config& config, DialogueAudio& audio) {
  // Drawing mode sinks this object, and afterwards puts it back at this height.
  constexpr float REST = -94;
  SceneObject& holder =
      ui::AddGroup(root, "DialogueOptions", {.at = {0, REST}, .anchors = ui::FILL}).Object();
  SceneObject& tray = ui::AddBox(holder, "Tray", {.anchors = ui::BOTTOM});
  // The buttons get no place of their own here and all start at the tray's middle. The layouts in
  // the config hold their positions.
  for (int i = 0; i < BUTTON_COUNT; ++i) {
    SceneObject& button = ui::AddBox(tray, "Option", {.size = Speech::OPTION_SIZE});
    SceneObject& paper =
        ui::AddImage(button, "Paper", {.anchors = ui::FILL}, "speech/option").Object();
    SceneObject& text =
        ui::AddLabel(paper, "Text", {.anchors = ui::FILL}, "", Speech::OPTION_STYLE, Rgb(INK))
            .Object();
    // Small letters that drifted as far as the bird's would look badly spaced.
    text.Add<FloatyEffect>().Magnitude = 0.3f;
    text.Add<TextEffectsPlayer>({.config = config});
    // A zero alpha keeps the button unseen until something raises it.
    button.Add<CanvasGroup>(0.f);
    button.Add<PointerTarget>();
    button.Add<DialogueOption>();
  }
  // The resting edge is measured inside the lowered holder, so the holder's drop is added back:
  // 136 + 94 = 230 in there is 136 above the foot of the canvas. Changing REST thus leaves the
  // edge where it was on the screen.
  return holder.Add<DialogueOptions>(
      {.config = config, .wideRoom = 1000, .restingEdge = 136 - REST, .lowestEdge = 100}, tray,
      &audio);
}

// The fading group sits on the slip and not on the holder, which carries the InputOption itself.
// The text never wraps, so a long entry has to fit on one line.
InputOption& AddTypingBox(SceneObject& root, const Config& config) {
  SceneObject& holder = ui::AddBox(root, "InputOption", {.anchors = ui::BOTTOM});
  UiImage& slip = ui::AddImage(holder, "Slip", {}, "speech/slip");
  slip.BlocksPointer = true;
  SceneObject& box = slip.Object();
  TextLabel& label = ui::AddLabel(box, "Text", {.at = {-6, 4}, .size = {750, 120}}, "",
                                  {.size = 80, .minSize = 26, .wrap = false}, Rgb(INK));
  auto& field = box.Add<InputTextField>({.cursorColour = Rgb(0xc46232)}, label);
  Button& done = ui::AddButton(box, "Done", {.at = {448, 1}}, "speech/tick");
  return holder.Add<InputOption>(config, field, box.Add<CanvasGroup>(0.f), done);
}

}  // namespace

Speech AddSpeech(SceneObject& parent) {
  const Config config = MakeConfig();
  SceneObject& root = ui::AddCanvas(parent, "Speech", {.sortingOrder = 10}).Object();
  auto& audio = root.Add<DialogueAudio>();
  // Braces evaluate their items from left to right, so the view, the options and the typing box
  // are added to the canvas in that order. An ordinary call with parentheses would not promise
  // this.
  return {root.Add<CanvasGroup>(), AddView(root, config), AddOptions(root, config, audio),
          AddTypingBox(root, config), audio};
}

}  // namespace perch
