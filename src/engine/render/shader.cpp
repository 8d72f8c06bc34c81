/*
 * Finds shaders by name, builds their full source from asset files, and keeps them with the global
 * properties in one library for each App. Find reads files only for a name that it has not met;
 * the constructor then scans the finished source for default values and a blend mode. Nothing here
 * touches GL.
 */
#include "engine/render/shader.h"

#include <map>
#include <sstream>

#include "engine/app.h"
#include "engine/assets/assets.h"
#include "engine/log.h"

namespace perch {
namespace {

// Find hands out references into the map, which stay good as shaders are added because map nodes
// never move. std::less<> allows a lookup by string_view without building a string.
struct ShaderLibrary {
  std::map<std::string, Shader, std::less<>> Shaders;
  Properties Globals;
};

// Half precision would be slower, not faster, on a software renderer.
constexpr std::string_view HEADER =
    "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n";

ShaderLibrary& Library() { return App::Current().Get<ShaderLibrary>(); }

// "Hidden/EdgeDetect" is kept in "shaders/hidden/edge_detect".
std::string FileOf(std::string_view name) {
  std::string file = "shaders/";
  for (const unsigned char letter : name) {
    // The path starts with "shaders/", so back() always has a letter to look at. Each capital
    // inside a part gets its own underscore: "UI" becomes "shaders/u_i".
    if (std::isupper(letter) && file.back() != '/') file += '_';
    file += char(std::tolower(letter));
  }
  return file;
}

// Reads lines such as "uniform vec4 _Colour;  // = 1 0 0 1".
void ReadDefaults(const std::string& source, Properties& defaults) {
  std::istringstream lines(source);
  for (std::string line; std::getline(lines, line);) {
    const size_t end = line.find(';'), sign = line.find("// =");
    // Skips lines without a default, and those whose first semicolon is missing or comes after the
    // "// =".
    if (!line.starts_with("uniform ") || sign == std::string::npos || end > sign) continue;
    const size_t start = line.rfind(' ', end) + 1;
    std::istringstream numbers(line.substr(sign + 4));
    // The name runs from the last space before the semicolon up to it. With fewer than four
    // numbers, the remaining components of a new property stay 0.
    Vec4& value = defaults.FindOrAdd(line.substr(start, end - start)).Value;
    for (int i = 0; i < 4 && numbers >> value[i];) ++i;
  }
}

}  // namespace

const Properties::Property* Properties::Find(std::string_view name) const {
  for (const Property& property : _items) {
    if (property.Name == name) return &property;
  }
  return nullptr;
}

Properties::Property& Properties::FindOrAdd(std::string_view name, Vec4 initial) {
  // Find gives a const pointer; its index leads to the same item unconst. The initial value counts
  // only for a new property, and adding one may move the others, so do not hold the reference
  // across another call.
  if (const Property* found = Find(name)) return _items[found - _items.data()];
  return _items.emplace_back(Property{std::string(name), initial});
}

Shader::Shader(std::string name, std::string vertexSource, std::string fragmentSource)
    : _name(std::move(name)),
      _vertexSource(std::move(vertexSource)),
      _fragmentSource(std::move(fragmentSource)) {
  // The fragment stage is read second, so its default wins where both stages give one for the same
  // name.
  ReadDefaults(_vertexSource, _defaults);
  ReadDefaults(_fragmentSource, _defaults);
  const std::pair<const char*, Blend> blends[] = {{"// blend: add", Blend::Add},
                                                  {"// blend: multiply", Blend::Multiply},
                                                  {"// blend: off", Blend::Off}};
  // The marker may stand anywhere in the source, the common part included. If several are found,
  // the last in the table wins.
  for (const auto& [line, blend] : blends) {
    if (_fragmentSource.find(line) != std::string::npos) _blend = blend;
  }
}

const Shader& Shader::Find(std::string_view name) {
  auto& shaders = Library().Shaders;
  if (const auto found = shaders.find(name); found != shaders.end()) return found->second;

  auto vertex = Assets::Read(FileOf(name) + ".vert");
  if (!vertex) vertex = Assets::Read("shaders/default.vert");
  auto fragment = Assets::Read(FileOf(name) + ".frag");
  if (!fragment) {
    Log::Error("There is no shader \"{}\" ({}.frag).", name, FileOf(name));
    // This is stored under the name like any other shader, so the error is logged once and not at
    // each lookup.
    fragment = "void main() { colour = vec4(1, 0, 1, 1); }";
  }
  const std::string common = Assets::Read("shaders/common.glsl").value_or("");
  return shaders
      .try_emplace(std::string(name), std::string(name),
                   fmt::format("{}#line 1\n{}", HEADER, vertex.value_or("")),
                   fmt::format("{}{}\n#line 1\n{}", HEADER, common, *fragment))
      .first->second;
}

void Shader::SetGlobalFloat(std::string_view name, float value) {
  // Fills all four components, so a shader may read the float from any of them.
  SetGlobalVector(name, Vec4(value));
}

void Shader::SetGlobalVector(std::string_view name, Vec4 value) {
  Library().Globals.FindOrAdd(name).Value = value;
}

void Shader::SetGlobalColor(std::string_view name, Color value) { SetGlobalVector(name, value); }

void Shader::SetGlobalTexture(std::string_view name, TexturePtr texture) {
  // UNTILED applies only to a new name; one already set keeps its scale and offset.
  Library().Globals.FindOrAdd(name, UNTILED).Picture = std::move(texture);
}

const Properties& Shader::Globals() { return Library().Globals; }

}  // namespace perch
