/*
 * Assembles a bird from a Puppet and the components that move it, voice it and give it moods.
 * AddBird makes a holder and runs a short-lived BirdBuilder in it, whose Build calls the steps in
 * turn. Steps leave pointers in _bird, _feet, _sleeping and _sad that later steps use, so their
 * order matters. AddPerch makes a branch whose samples are spaced to fit the bird's stance.
 */
#include "scenes/bird/bird.h"

#include "audio/bird_foley.h"
#include "audio/bird_song.h"
#include "audio/main_ui_audio.h"
#include "audio/rainbow_audio_handler.h"
#include "body/bird_behaviour.h"
#include "body/bird_branch_walk.h"
#include "body/bird_face.h"
#include "body/bird_feet.h"
#include "body/bird_flight.h"
#include "body/bird_follow_through.h"
#include "body/bird_halo.h"
#include "body/bird_legs.h"
#include "body/bird_movement.h"
#include "body/bird_random_hops.h"
#include "body/bird_sad.h"
#include "body/bird_sleeping.h"
#include "body/bird_talking.h"
#include "body/bird_tickler.h"
#include "body/character_blink.h"
#include "body/walkable_branch.h"
#include "core/save/save_load.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "mind/memory_save_load.h"
#include "scenes/bird/bird_effects.h"
#include "scenes/bird/face_effects.h"
#include "scenes/bird/puppet.h"
#include "speech/speech_effects.h"

namespace perch {
namespace {

// Each foot stands this far from the middle of the body, which is so many samples of any perch.
constexpr float STANCE = 0.1f;
// BirdFeet gets this as its foot offset, and AddPerch spaces a branch's samples by it, so both
// must keep using the same number.
constexpr int STANCE_SAMPLES = 12;
constexpr float ANKLE_HEIGHT = 4 / Puppet::PIXELS;
constexpr float LEG_LENGTH = 50 / Puppet::PIXELS;

// Layers of the pieces that puppet.json does not hold.
constexpr int HALO_LAYER = 0;
constexpr int LEG_LAYER = 6;
constexpr int FOOT_LAYER = 7;

const BirdAnimData* MotionNamed(std::string_view name) { return BirdAnimData::Named(name); }

// Builds one bird, a part at a time.
class BirdBuilder {
public:
  // The puppet draws its bones on construction, so _body and _material have to be ready by then.
  // Members are initialised in the order of their declaration, not of this list, so _puppet must
  // stay declared after both.
  BirdBuilder(SceneObject& holder, const BirdOptions& options)
      : _options(options),
        _holder(holder),
        _body(holder.AddChild("Bird")),
        _material(options.material ? options.material : Material::Create("Sprite")),
        _puppet(_body, _material, options.sortingOrder),
        _effects{options.scale, options.effectsOrder} {}

  Bird Build() {
    // Turn, scale and place are settled before the parts are added, because AddFoot and FromHead
    // depend on them. A turn of 90 about y takes the body's own +z to world +x, and -90 takes it
    // to -x.
    _body.SetLocalEuler({0, _options.facing == BirdFacing::PlusX ? 90 : -90, 0})
        .SetLocalScale(_options.scale);
    if (_options.perch) {
      _options.perch->ComputePoints();
      _body.SetPosition(_options.perch->GetPositionAlongBranch(0.5f));
    }
    _bird = {.Holder = &_holder, .Body = &_body, .Head = &_puppet["head"], .Material = _material};
    AddEyes();
    AddVoice();
    AddFeetAndWings();
    AddBehaviour();
    AddMovement();
    // These come after the movement, since they answer to where it has put the joints.
    AddFinishingTouches();
    AddTickler();
    return _bird;
  }

private:
  void AddEyes() {
    _bird.Eyes = &_body.Add<CharacterBlink>(
        {.minTimeBetweenBlinks = 1.5f, .maxTimeBetweenBlinks = 4.5f, .shockedPupilSize = 0.64f},
        CharacterBlink::Parts{.open = _puppet["eyes-open"],
                              .closed = _puppet["eyes-closed"].SetActive(false),
                              .hollow = _puppet["eyes-hollow"].SetActive(false),
                              .pupils = {_puppet["pupil"], _puppet["far-pupil"]}});
    _bird.Blush = _puppet["blush"].GetInChildren<SpriteRenderer>();
    _bird.Blush->SetAlpha(0);
    _bird.Blush->Object().SetActive(false);
  }

  void AddVoice() {
    _bird.Talking =
        &_body.Add<BirdTalking>({.open = {{.rotation = {-6, 0, 0}}, {.rotation = {24, 0, 0}}},
                                 .shout = {{.rotation = {-14, 0, 0}}, {.rotation = {36, 0, 0}}}},
                                _puppet["beak-upper"], _puppet["beak-lower"]);
    // The effects hang from the holder because their parent must have no turn or scale, and the
    // body is turned. Eyes and Blush are dereferenced here, so AddEyes must have run.
    _bird.Talking->FaceEffects =
        AddFaceEffects(_holder, *_bird.Head, *_bird.Eyes, *_bird.Blush, _options.effectsOrder);
    _body.Add<RainbowAudioHandler>();

    SceneObject& halo = _body.AddChild("Halo");
    SpriteRenderer& glow = _puppet.Draw(halo, "halo", HALO_LAYER);
    // Draw gave the glow the material that the other drawings share. With one of its own, changes
    // to the halo's material leave them alone.
    glow.SetMaterial(Material::Create("Halo"));
    _bird.Halo = &halo.Add<BirdHalo>(glow, _puppet["eyes"]);
    _bird.Song = &_body.Add<BirdSong>(
        {.blinks = {_bird.Eyes}, .halo = _bird.Halo, .birdTalking = _bird.Talking});
  }

  // A foot is the body's sibling, not its child, so it can stay planted while the body moves, and
  // it takes the scale for itself. TransformPoint brings in the body's turn and scale: at scale 2,
  // facing PlusX, a `forward` of 0.1 lands 0.2 along world x.
  SceneObject& AddFoot(std::string name, float forward) {
    SceneObject& foot = _holder.AddChild(std::move(name)).SetLocalScale(_options.scale);
    foot.SetPosition(_body.TransformPoint({0, 0, forward}));
    foot.Add<SpriteRenderer>("bird/foot", _material, _options.sortingOrder + FOOT_LAYER);
    return foot;
  }

  void AddFeetAndWings() {
    _feet = &_body.Add<BirdFeet>(
        {.step = {.footOffset = STANCE_SAMPLES, .stepHeight = 0.11f * _options.scale},
         .leftFootLocalBirdPos = {0, 0.05f, 0.04f},
         .rightFootLocalBirdPos = {0, 0.05f, -0.14f}},
        AddFoot("Left foot", -STANCE), AddFoot("Right foot", STANCE));
    // The second foot leaves right behind the first, which makes each step a hop.
    _bird.Walk = &_body.Add<BirdBranchWalk>(
        {.minHopDistance = 0.17f, .stepOverlap = 0.14f, .stepEndOverlap = 1.45f}, *_feet,
        _options.perch);
    _bird.Flight = &_body.Add<BirdFlight>(BirdFlight::Settings{}, *_feet, *_bird.Walk,
                                          std::vector<Ref<SceneObject>>{_puppet["wing"]});
    auto& foley = _body.Add<BirdFoley>();
    // AnimatorLayers hands the flight to the wing behaviour, so the flight has to exist already.
    // Clip events arrive by name, and those other than "Flutter" are ignored here.
    _body.Add<Animator>(_puppet.AnimatorLayers(*_bird.Flight))
        .EventClip.Subscribe(foley, [&foley](const std::string& event) {
          if (event == "Flutter") foley.TriggerSound();
        });
  }

  void AddBehaviour() {
    ParticleSystem& snores = _effects.AddSnores(_body);
    // The head offset is worked out once, from the turn the body has now. At scale 1, {0, 0.2,
    // 0.44} becomes {0.44, 0.2, 0} for a bird facing PlusX and {-0.44, 0.2, 0} for one facing
    // MinusX.
    _sleeping = &_body.Add<BirdSleeping>(
        {.sleepingMotion = MotionNamed("sleeping"),
         .wakingMotion = MotionNamed("waking"),
         .sleepingEffectHeadOffset = FromHead({0, 0.2f, 0.44f})},
        BirdSleeping::Parts{*_bird.Head, snores, _bird.Eyes, _options.audio});
    _sad = &_body.Add<BirdSad>({.sadMotion = MotionNamed("sad"), .tears = _effects.Tear()},
                               _puppet["tear-duct"]);
    // Walk, sleeping, sadness, flight and talking are passed on as pointers, so they must have
    // been added by now.
    _bird.Behaviour = &_body.Add<BirdBehaviour>(
        {.idleMotions = {MotionNamed("idle"), MotionNamed("idle-curious"),
                         MotionNamed("idle-dreamy")},
         .bounceMotions = {MotionNamed("bounce"), MotionNamed("bounce-sway"),
                           MotionNamed("bounce-nod")},
         .yellingMotion = MotionNamed("yelling"),
         .shyMotion = MotionNamed("shy"),
         .feedingMotion = MotionNamed("feeding"),
         .yellingCooldown = 0.5f,
         .shyCooldown = 0.7f},
        BirdBehaviour::Parts{_body.Add<BirdRandomHops>(), _bird.Walk, _sleeping, _sad, _bird.Flight,
                             _bird.Talking});
  }

  void AddMovement() {
    // Poses() adds its shifts to the joints' current local positions, so it has to be called while
    // they still stand where the puppet's constructor put them.
    _bird.Movement = &_body.Add<BirdMovement>({.poseLibrary = _puppet.Poses(),
                                               .idleAnimData = MotionNamed("idle"),
                                               .ticklingAnimData = MotionNamed("tickling"),
                                               .eatingAnimData = MotionNamed("eating"),
                                               .sweatOffset = FromHead({0, 0.36f, -0.26f}),
                                               .sweatOffsetRight = FromHead({0, 0.2f, 0}),
                                               .headSparkles = _effects.BiteSparkles()},
                                              BirdMovement::Parts{.joints = _puppet.Joints(),
                                                                  .mouth = _puppet["beak-tip"],
                                                                  .feet = _feet,
                                                                  .branch = _options.perch,
                                                                  .behaviour = _bird.Behaviour,
                                                                  .blinks = {_bird.Eyes},
                                                                  .sweat = _effects.AddSweat(_body),
                                                                  .audio = _options.audio});
    // The puppet is captured by value because the subscription below outlives the builder. The
    // copy still refers to the same figure, so it resizes this bird.
    const auto showAge = [puppet = _puppet] {
      puppet.ShowAge(SaveLoad::GetCurrentAgeStage(MemorySaveLoad::GetAge()));
    };
    showAge();
    // The age is shown once at build time, so that a bird not yet initialised has the right size,
    // and read afresh when the movement reports that it is initialised.
    _bird.Movement->EventInitialised.Subscribe(_body, showAge);
  }

  void AddFinishingTouches() {
    const Puppet& bones = _puppet;
    _body.Add<BirdFace>(
        BirdFace::Parts{.movement = _bird.Movement,
                        .sleeping = _sleeping,
                        .sad = _sad,
                        .blink = _bird.Eyes,
                        .closedEyes = bones["eyes-closed"].GetInChildren<SpriteRenderer>(true),
                        .pupils = {bones["pupil"], bones["far-pupil"]},
                        .look = bones["look"],
                        .beakTop = bones["beak-upper"],
                        .beakBottom = bones["beak-lower"],
                        .mouth = bones["mouth"]});
    _body.Add<BirdFollowThrough>(BirdFollowThrough::Parts{.body = bones["body-sway"],
                                                          .breath = bones["breath-sway"],
                                                          .face = bones["face-sway"],
                                                          .crest = bones["crest-sway"],
                                                          .lowCrest = bones["crest-low-sway"],
                                                          .tail = bones["tail-sway"],
                                                          .wing = bones["wing-sway"],
                                                          .beakBottom = bones["beak-lower"]});
    // In all three pairs index 0 is the rear and 1 the front. The left foot goes with the rear hip
    // because AddFeetAndWings stood it at -STANCE, towards the tail. Reordering one pair alone
    // would cross the legs.
    BirdLegs::Parts legs{
        .feet = {_feet->LeftFoot().FootTransform(), _feet->RightFoot().FootTransform()},
        .hips = {bones["hip-rear"], bones["hip-front"]},
        .legs = {_body.AddChild("Rear leg"), _body.AddChild("Front leg")}};
    for (const auto& leg : legs.legs) bones.Draw(*leg, "leg", LEG_LAYER);
    _body.Add<BirdLegs>(ANKLE_HEIGHT, LEG_LENGTH, legs);
  }

  void AddTickler() {
    // The colliders are put on the bones themselves, so that the places to tickle follow the
    // bird's poses.
    const auto ball = [this](std::string_view bone, float radius, Vec3 centre) -> Collider& {
      return _puppet[bone].Add<SphereCollider>(radius, centre);
    };
    // The tickler hangs from the holder, which the builder does not scale, so the offset's height
    // is scaled by hand while its depth stays fixed: at scale 2 it is {0, -0.4, -1}.
    _bird.Tickler = &_holder.AddChild("Tickler").Add<BirdTickler>(
        {.frameInterval = 5,
         .sparkleOffset = {0, -0.2f * _options.scale, -1},
         .dust = _effects.Down(),
         .tickleSparkles = _effects.TickleSparkles()},
        BirdTickler::Parts{.behaviour = _bird.Behaviour,
                           .blinks = {_bird.Eyes},
                           .head = ball("face", 0.38f, {0, 0.14f, 0}),
                           .body = ball("spine", 0.52f, {0, 0.2f, -0.03f}),
                           .beak = ball("beak-tip", 0.14f, {})});
  }

  // The world offset that stands for one in the bird's own lengths and directions.
  Vec3 FromHead(Vec3 offset) const { return _body.Rotation() * offset * _options.scale; }

  const BirdOptions& _options;
  SceneObject& _holder;
  SceneObject& _body;
  MaterialPtr _material;
  Puppet _puppet;
  BirdEffects _effects;
  Bird _bird;
  // These three serve later steps only and are not part of the returned Bird. They are null until
  // AddFeetAndWings and AddBehaviour have run.
  BirdFeet* _feet = nullptr;
  BirdSleeping* _sleeping = nullptr;
  BirdSad* _sad = nullptr;
};

}  // namespace

Bird AddBird(SceneObject& parent, const BirdOptions& options) {
  Bird bird;
  // The callback fills a local by reference, which relies on Instantiate having run it by the time
  // it returns.
  parent.Instantiate("Bird holder",
                     [&](SceneObject& holder) { bird = BirdBuilder(holder, options).Build(); });
  return bird;
}

WalkableBranch& AddPerch(SceneObject& parent, std::string name, std::span<const Vec3> points,
                         float birdScale) {
  SceneObject& perch = parent.AddChild(std::move(name));
  auto& spline = perch.Add<Spline>(std::vector(points.begin(), points.end()));
  const float length = glm::distance(spline.GetPoint(0), spline.GetPoint(1));
  // Makes STANCE_SAMPLES samples span one stance: a branch 3 units long gets 12 * 3 / 0.1 = 360 of
  // them for a bird of scale 1, and 180 for scale 2. The length is the straight distance between
  // the ends, whatever the curve does between them. The scale must be above zero and match the
  // bird's own.
  const float samples = STANCE_SAMPLES * length / (STANCE * birdScale);
  auto& branch = perch.Add<WalkableBranch>(spline, static_cast<int>(std::round(samples)));
  branch.ComputePoints();
  return branch;
}

}  // namespace perch
