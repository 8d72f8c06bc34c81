#include "bake/common/baker.h"

using namespace perch::bake;

// Tables and shaders need no baking: the game reads them as they are written.
int main(int argc, char** argv) {
  return Baker::Main(argc, argv, [](Baker& baker) {
    std::vector<Job> jobs;
    for (const char* folder : {"data", "shaders"}) {
      for (const Path& file : FilesUnder(baker.Assets() / folder)) {
        const Path name = file.lexically_relative(baker.Assets());
        jobs.push_back({.name = name.string(), .inputs = {file}, .run = [=](const Path& out) {
                          WriteFile(out / name, ReadFile(file));
                        }});
      }
    }
    baker.Bake(jobs);
  });
}
