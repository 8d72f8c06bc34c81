#pragma once

#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

#include "engine/audio/openal_device.h"

namespace perch {

// A device that needs no sound card: it renders exactly one step of sound at each step.
class AudioRecorder : public OpenAlDevice {
public:
  static constexpr int RATE = 48000;

  // Makes it this game's device, before anything plays. With a file, the sound is written there as
  // it comes (WAV) and not kept. Throws std::runtime_error.
  static AudioRecorder& Install(const std::filesystem::path& file = {});

  // What has been rendered since the last call, left and right in turn.
  std::vector<float> Take() { return std::exchange(_samples, {}); }

  void Flush() override;

private:
  explicit AudioRecorder(const std::filesystem::path& file);

  std::vector<float> _samples;
  std::shared_ptr<sf_private_tag> _file;
};

}  // namespace perch
