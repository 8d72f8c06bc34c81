#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"
#include "engine/render/forward.h"

namespace perch {

// The scale and offset of a texture that has been given none.
inline const Vec4 UNTILED{1, 1, 0, 0};

// Named values for a shader. A float, vector or colour is a Vec4; beside a texture that Vec4 is its
// scale (xy) and offset (zw).
class Properties {
public:
  struct Property {
    std::string Name;
    Vec4 Value{0};
    TexturePtr Picture;
  };

  const Property* Find(std::string_view name) const;
  Property& FindOrAdd(std::string_view name, Vec4 initial = Vec4(0));

private:
  std::vector<Property> _items;
};

// A program from assets/shaders (see docs/art.md). It is compiled when it first draws.
class Shader {
public:
  enum class Blend { Alpha, Add, Multiply, Off };

  Shader(std::string name, std::string vertexSource, std::string fragmentSource);

  // A name with no file is logged, and gives a shader that draws magenta.
  static const Shader& Find(std::string_view name);

  // A global value serves every material that has none of that name.
  static void SetGlobalFloat(std::string_view name, float value);
  static void SetGlobalVector(std::string_view name, Vec4 value);
  static void SetGlobalColor(std::string_view name, Color value);
  static void SetGlobalTexture(std::string_view name, TexturePtr texture);
  static const Properties& Globals();

  const std::string& Name() const { return _name; }
  const std::string& VertexSource() const { return _vertexSource; }
  const std::string& FragmentSource() const { return _fragmentSource; }
  const Properties& Defaults() const { return _defaults; }
  Blend Blending() const { return _blend; }

private:
  std::string _name;
  std::string _vertexSource;
  std::string _fragmentSource;
  Properties _defaults;
  Blend _blend = Blend::Alpha;
};

}  // namespace perch
