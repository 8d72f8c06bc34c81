// Bakes the recipes in assets/sound into clips under Audio/, with a list of them all, from which
// the game knows each clip's length without opening it.
#include <fmt/core.h>

#if defined(__SSE__)
#include <xmmintrin.h>
#endif

#include "bake/common/baker.h"
#include "bake/sound/clip.h"

using namespace perch::bake;

namespace {

void BakeSounds(Baker& baker) {
  const auto recipes = ReadRecipes(FilesUnder(baker.Assets() / "sound", ".sound"));
  const auto bankSize = std::filesystem::file_size(INSTRUMENT_BANK);
  std::vector<Job> jobs;
  std::string list;
  for (const Recipe& recipe : recipes) {
    const Heading clip(recipe);
    list += fmt::format("{}\t{:.6f}\t{}\t{}\n", clip.file, clip.seconds,
                        clip.loop ? "loop" : "once", clip.note);
    jobs.push_back(
        {.name = recipe.name,
         .text = fmt::format("{}{}", recipe.Text(), bankSize),
         .run = [&recipe, clip](const Path& out) { Encode(Render(recipe), out / clip.file); }});
  }
  jobs.push_back({.name = "list of clips", .text = list, .run = [&list](const Path& out) {
                    WriteFile(out / "Audio/clips.tsv", list);
                  }});
  baker.Bake(jobs);
}

}  // namespace

int main(int argc, char** argv) {
#if defined(__SSE__)
  // A filter that dies away into denormal numbers runs many times slower.
  _MM_SET_FLUSH_ZERO_MODE(_MM_FLUSH_ZERO_ON);
#endif
  return Baker::Main(argc, argv, BakeSounds);
}
