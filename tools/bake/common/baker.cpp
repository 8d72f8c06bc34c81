#include "bake/common/baker.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <sstream>
#include <thread>

namespace perch::bake {
namespace {

namespace fs = std::filesystem;

// Keeps other bakers off a job. The system lets go of it even if this process is killed.
class FileLock {
public:
  explicit FileLock(const Path& file)
      : _file(open(file.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0666)) {
    if (_file < 0 || flock(_file, LOCK_EX) != 0) {
      throw std::runtime_error("cannot lock " + file.string());
    }
  }
  FileLock(const FileLock&) = delete;
  ~FileLock() { close(_file); }

private:
  int _file;
};

void InParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
  std::atomic<std::size_t> next = 0;
  std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
  for (auto& worker : workers) {
    worker = std::jthread([&] {
      for (auto i = next++; i < count; i = next++) work(i);
    });
  }
}

void LinkOrCopy(const Path& from, const Path& to) {
  std::error_code failed;
  if (fs::equivalent(from, to, failed)) return;
  // A copy is stamped with its original's time, by which it is known again.
  const auto time = fs::last_write_time(from);
  if (fs::last_write_time(to, failed) == time && fs::file_size(to) == fs::file_size(from)) return;

  fs::create_directories(to.parent_path());
  fs::remove(to);
  fs::create_hard_link(from, to, failed);
  if (failed) {
    fs::copy_file(from, to);
    fs::last_write_time(to, time);
  }
}

}  // namespace

int Baker::Main(int argc, char** argv, const std::function<void(Baker&)>& bake) {
  if (argc != 5) {
    fmt::print(stderr, "usage: {} BAKER_SOURCES ASSETS CACHE OUTPUT\n", argv[0]);
    return 2;
  }
  try {
    Baker baker(argv[1], argv[2], argv[3], argv[4]);
    bake(baker);
    baker.Install();
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}

Baker::Baker(const Path& code, Path assets, const Path& cache, Path output)
    : _name(code.filename()),
      _assets(std::move(assets)),
      _cache(cache / _name),
      _output(std::move(output)) {
  for (const Path& folder : {code, code.parent_path() / "common"}) {
    for (const Path& file : FilesUnder(folder)) _codeHash.Add(ReadFile(file));
  }
  // What a baker is linked with, such as the dialogue compiler, shapes its results as much as its
  // own sources do, so the program itself is part of what names them.
  _codeHash.Add(ReadFile("/proc/self/exe"));
  fs::create_directories(_cache);
}

std::vector<Path> Baker::Bake(const std::vector<Job>& jobs) {
  std::vector<Path> folders(jobs.size());
  std::vector<std::string> errors(jobs.size());
  InParallel(jobs.size(), [&](std::size_t i) {
    const Job& job = jobs[i];
    try {
      folders[i] = Fetch(job);
    } catch (const SourceError& error) {
      errors[i] = error.what();
    } catch (const std::exception& error) {
      errors[i] =
          SourceError(job.inputs.empty() ? Path(job.name) : job.inputs[0], 1, error.what()).what();
    }
  });

  std::string report;
  for (const std::string& error : errors) {
    if (!error.empty()) report += (report.empty() ? "" : "\n") + error;
  }
  if (!report.empty()) throw std::runtime_error(report);

  for (std::size_t i = 0; i < jobs.size(); ++i) {
    if (!jobs[i].install) continue;
    for (const Path& file : FilesUnder(folders[i])) {
      const Path name = file.lexically_relative(folders[i]);
      if (!_results.emplace(name, file).second) {
        throw std::runtime_error(
            fmt::format("{}: error: another job also writes {}", jobs[i].name, name.string()));
      }
    }
  }
  return folders;
}

// Gives the job's folder in the cache, running the job first if nobody has yet.
Path Baker::Fetch(const Job& job) const {
  Hash hash = _codeHash;
  hash.Add(job.name).Add(job.text);
  for (const Path& input : job.inputs) hash.Add(input.filename().string()).Add(ReadFile(input));
  const Path folder = _cache / fmt::format("{:016x}", hash.Value());
  if (fs::exists(folder)) return folder;

  const Path lockFile = Path(folder) += ".lock";
  const FileLock lock(lockFile);
  if (!fs::exists(folder)) {
    // The result appears whole or not at all.
    const Path unfinished = Path(folder) += ".part";
    fs::remove_all(unfinished);
    fs::create_directory(unfinished);
    job.run(unfinished);
    fs::rename(unfinished, folder);
  }
  fs::remove(lockFile);
  return folder;
}

// The bakers share the output folder, so each keeps a list of the files that are its own.
void Baker::Install() const {
  const Path listFile = _output.parent_path() / fmt::format("baked-{}.txt", _name);
  std::istringstream before(fs::exists(listFile) ? ReadFile(listFile) : "");
  for (std::string name; std::getline(before, name);) {
    if (!_results.contains(name)) fs::remove(_output / name);
  }

  std::string list;
  for (const auto& [name, file] : _results) list += name.string() + '\n';
  WriteFile(listFile, list);
  for (const auto& [name, file] : _results) LinkOrCopy(file, _output / name);
}

}  // namespace perch::bake
