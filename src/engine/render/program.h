#pragma once

#include <string>
#include <vector>

namespace perch {

class Shader;

// A shader compiled for the current context. One that fails is logged, and draws nothing.
class Program {
public:
  struct Uniform {
    // The property that it is read from: "_DetailTex" for "_DetailTex_ST" too.
    std::string Name;
    int Location;
    unsigned Type;
    // For a sampler, its texture unit.
    int Unit = -1;
    bool IsTiling = false;
  };

  explicit Program(const Shader& shader);
  Program(const Program&) = delete;
  ~Program();

  unsigned Name = 0;
  int ViewProjection = -1;
  int PaperScale = -1;
  std::vector<Uniform> Uniforms;
};

}  // namespace perch
