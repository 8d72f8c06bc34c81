/*
 * Reads the table of audio clips into a map by name and hands out pointers into that map, which
 * are good only while the ClipList lives.
 */
#include "engine/audio/audio_clip.h"

#include <map>
#include <sstream>

#include "engine/app.h"
#include "engine/assets/assets.h"
#include "engine/log.h"

namespace perch {
namespace {

struct ClipList {
  ClipList() {
    std::istringstream rows(Assets::Read("Audio/clips.tsv").value_or(""));
    AudioClip clip;
    // Fields are split at whitespace, so a file name cannot contain a space. Reading ends at the
    // first row that does not parse.
    for (std::string kind; rows >> clip.File >> clip.Length >> kind >> clip.Note;) {
      clip.Name = clip.File.substr(0, clip.File.rfind('.'));
      clip.Seamless = kind == "loop";
      // The first row wins: after "step.wav", a "step.ogg" has the same name and is dropped.
      Clips.emplace(clip.Name, clip);
    }
  }

  const AudioClip* Find(std::string_view path) const {
    const auto found = Clips.find(path);
    return found == Clips.end() ? nullptr : &found->second;
  }

  std::map<std::string, AudioClip, std::less<>> Clips;
};

const ClipList& List() { return App::Current().Get<ClipList>(); }

}  // namespace

const AudioClip* AudioClip::Load(std::string_view path) {
  const AudioClip* clip = List().Find(path);
  if (!clip) Log::Warning("Audio clip {} not found", path);
  return clip;
}

AudioClips AudioClip::LoadVariants(std::string_view path) {
  AudioClips clips;
  // Numbering starts at 1 and stops at the first gap: with _1, _2 and _4 present, two clips are
  // returned.
  while (const AudioClip* clip = List().Find(fmt::format("{}_{}", path, clips.size() + 1))) {
    clips.push_back(clip);
  }
  if (clips.empty()) Log::Warning("Audio clips {} not found", path);
  return clips;
}

AudioClips AudioClip::All() {
  AudioClips clips;
  for (const auto& [name, clip] : List().Clips) clips.push_back(&clip);
  return clips;
}

}  // namespace perch
