#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "bake/common/files.h"
#include "bake/common/hash.h"

namespace perch::bake {

// One piece of work. What it writes must follow from its name, its inputs, its text and the
// baker's own code alone, since it runs again only when one of those has changed.
struct Job {
  std::string name;
  std::vector<Path> inputs;
  std::string text;
  // Writes into an empty folder that stands for <build>/assets. It runs beside other jobs, on any
  // thread, and fails by throwing: a SourceError where it knows the line.
  std::function<void(const Path& out)> run;
  // False for a result that only feeds a later round, as a picture feeds its atlas.
  bool install = true;
};

// What every baker is built on. It runs jobs in parallel, keeps their results by content in a cache
// that several build trees may use at once, and makes <build>/assets hold those results and no
// older ones.
//
//   int main(int argc, char** argv) {
//     return Baker::Main(argc, argv, [](Baker& baker) { baker.Bake(JobsFor(baker.Assets())); });
//   }
class Baker {
public:
  // Takes the arguments that perch_baker() passes, and returns the program's exit code.
  static int Main(int argc, char** argv, const std::function<void(Baker&)>& bake);

  // The project's assets/ folder.
  const Path& Assets() const { return _assets; }

  // Runs one round of jobs, and gives the folder that holds the result of each. If any fail, the
  // others still run, and then it throws with every message.
  std::vector<Path> Bake(const std::vector<Job>& jobs);

private:
  Baker(const Path& code, Path assets, const Path& cache, Path output);

  Path Fetch(const Job& job) const;
  void Install() const;

  std::string _name;
  Path _assets;
  Path _cache;
  Path _output;
  Hash _codeHash;
  // For each file to install, by its path under the output folder, its place in the cache.
  std::map<Path, Path> _results;
};

}  // namespace perch::bake
