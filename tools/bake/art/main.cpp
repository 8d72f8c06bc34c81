/*
 * Bakes the art in two rounds of jobs, or draws a preview without the cache. The first round
 * stores each SVG as a serialised Drawing, and the second reads these back by folder and writes an
 * atlas for each. The second needs the paths that the first returns, so the rounds cannot change
 * places. A command line that does not start with preview goes to Baker::Main.
 */
#include <fmt/core.h>

#include <span>

#include "bake/art/preview.h"
#include "bake/common/baker.h"

namespace perch::bake {
namespace {

// Renders every drawing, then packs each folder, so that a change redraws only its own file.
void BakeArt(Baker& baker) {
  const Path art = baker.Assets() / "art", palettes = baker.Assets() / "data/palettes.json";
  const std::vector<Path> files = FilesUnder(art, ".svg");
  std::vector<Job> renders;
  for (const Path& file : files) {
    if (file.parent_path() == art) throw SourceError(file, 1, "a drawing belongs in a folder");
    // Rendered drawings only feed the second round, so they are kept out of the output.
    Job job{.name = file.lexically_relative(art).string(), .inputs = {file}, .install = false};
    // The palettes count as an input only where they are mentioned, so changing them leaves other
    // drawings in the cache.
    if (ReadFile(file).find("data-palette") != std::string::npos) job.inputs.push_back(palettes);
    // Copies the paths, as the job runs after this turn of the loop is over.
    job.run = [=](const Path& out) {
      WriteFile(out / "drawing", atlas_file::Write(Drawing::From({file, palettes}, file.stem())));
    };
    renders.push_back(std::move(job));
  }
  const std::vector<Path> rendered = baker.Bake(renders);

  std::map<std::string, std::vector<Path>> folders;
  for (size_t i = 0; i < files.size(); ++i) {
    // Bake returns its folders in the order of the jobs, which is that of the files.
    folders[files[i].parent_path().lexically_relative(art)].push_back(rendered[i] / "drawing");
  }
  std::vector<Job> packs;
  for (const auto& folder : folders) {
    Job job{.name = folder.first};
    // A result's place in the cache already stands for its contents.
    for (const Path& part : folder.second) job.text += part.parent_path().filename().string();
    // The reference holds because folders outlives the call to Bake below.
    job.run = [&folder](const Path& out) {
      std::vector<Drawing> drawings;
      for (const Path& part : folder.second) {
        drawings.push_back(atlas_file::Read<Drawing>(ReadFile(part)));
      }
      Atlas(std::move(drawings)).Write(out, folder.first);
    };
    packs.push_back(std::move(job));
  }
  baker.Bake(packs);
}

void Preview(std::span<const std::string> words) {
  if (words.size() < 2) {
    throw std::runtime_error("usage: bake_art preview SVG|FOLDER PNG [--stage NAME] [--strips]");
  }
  const auto given = [&](std::string_view word) { return std::ranges::count(words, word) > 0; };
  // Stage 1 is drawn unless one of the words is the name of a stage.
  int stage = 1;
  for (size_t i = 0; i < atlas_file::STAGES.size(); ++i) {
    if (given(atlas_file::STAGES[i])) stage = i;
  }

  const Path source = words[0];
  std::vector<Drawing> drawings;
  for (const Path& file :
       source.extension() == ".svg" ? std::vector{source} : FilesUnder(source, ".svg")) {
    // The palettes' path is relative, so a preview must run from the folder that holds assets.
    drawings.push_back(Drawing::From({file, "assets/data/palettes.json"}, file.stem()));
  }
  WritePreview(Atlas(std::move(drawings)), words[1], stage, given("--strips"));
}

}  // namespace
}  // namespace perch::bake

int main(int argc, char** argv) {
  using namespace perch::bake;
  if (argc < 2 || std::string_view(argv[1]) != "preview") return Baker::Main(argc, argv, BakeArt);
  try {
    Preview(std::vector<std::string>(argv + 2, argv + argc));
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
