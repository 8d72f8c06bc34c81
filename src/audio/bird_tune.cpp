/*
 * Reads each tune's lines as words of a note and its beats, and turns beats into seconds by the
 * tempo.
 */
#include "audio/bird_tune.h"

#include <sstream>

#include "engine/assets/assets.h"

namespace perch {

std::vector<BirdTune> BirdTune::LoadAll() {
  std::vector<BirdTune> tunes;
  for (const Data& written : Assets::GetData("tunes")) {
    BirdTune& tune = tunes.emplace_back();
    const float beat = 60 / written["tempo"].AsFloat(60);
    for (size_t line = 0; line < tune.Lines.size(); ++line) {
      std::istringstream words(written["lines"][line].AsString());
      for (std::string word; words >> word;) {
        // At a tempo of 120, "A2:1.5" lasts 0.75 seconds; without a colon it lasts one beat, 0.5.
        const size_t colon = word.find(':');
        const float beats = colon == word.npos ? 1 : std::stof(word.substr(colon + 1));
        tune.Lines[line].push_back({word.substr(0, colon), beats * beat});
      }
    }
  }
  return tunes;
}

}  // namespace perch
