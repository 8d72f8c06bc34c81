/*
 * Reads look at the material's own properties first and at the shader's defaults second, while
 * writes touch only its own, so materials of one shader don't disturb each other. A texture and
 * its tiling share one property: the picture beside a vector with the scale in xy and the offset
 * in zw. Tweens go through the same getters and setters.
 */
#include "engine/render/material.h"

#include <map>

#include "engine/app.h"

namespace perch {
namespace {

struct StockMaterials {
  std::map<std::string, MaterialPtr, std::less<>> ByShader;
};

}  // namespace

MaterialPtr Material::Create(std::string_view shader) {
  return std::make_shared<Material>(Shader::Find(shader));
}

MaterialPtr Material::Create(const Paint& paint) {
  MaterialPtr material = Create("Paint");
  material->SetPaint(paint);
  return material;
}

const MaterialPtr& Material::Stock(std::string_view shader) {
  auto& stock = App::Current().Get<StockMaterials>().ByShader;
  const auto found = stock.find(shader);
  // Create runs only when the shader is not in the map yet. Adding to a map moves no other entry,
  // so references handed out earlier stay good.
  return (found != stock.end() ? found : stock.emplace(shader, Create(shader)).first)->second;
}

// Values are copied but textures are shared, as the properties hold them by pointer.
MaterialPtr Material::Clone() const {
  auto copy = std::make_shared<Material>(*_shader);
  copy->_properties = _properties;
  copy->_tag = _tag;
  return copy;
}

const Properties::Property* Material::Find(std::string_view name) const {
  const auto* own = _properties.Find(name);
  return own ? own : _shader->Defaults().Find(name);
}

Vec4 Material::GetVector(std::string_view name) const {
  const auto* property = Find(name);
  return property ? property->Value : Vec4(0);
}

Color Material::GetColor(std::string_view name) const { return GetVector(name); }

TexturePtr Material::GetTexture(std::string_view name) const {
  const auto* property = Find(name);
  return property ? property->Picture : nullptr;
}

Vec2 Material::GetTextureScale(std::string_view name) const {
  // A property that is found nowhere has a scale of one, not the zero that GetVector would give.
  return Find(name) ? GetVector(name) : UNTILED;
}

Vec2 Material::GetTextureOffset(std::string_view name) const {
  const Vec4 tiling = GetVector(name);
  return {tiling.z, tiling.w};
}

void Material::SetVector(std::string_view name, Vec4 value) {
  _properties.FindOrAdd(name).Value = value;
}

void Material::SetColor(std::string_view name, Color value) { SetVector(name, value); }

void Material::SetTexture(std::string_view name, TexturePtr texture) {
  _properties.FindOrAdd(name, UNTILED).Picture = std::move(texture);
}

void Material::SetTextureScale(std::string_view name, Vec2 scale) {
  // The whole vector is written, so the other half is read back first: a scale of (2, 2) over an
  // offset of (0.5, 0) stores (2, 2, 0.5, 0).
  SetVector(name, {scale, GetTextureOffset(name)});
}

void Material::SetTextureOffset(std::string_view name, Vec2 offset) {
  SetVector(name, {GetTextureScale(name), offset});
}

void Material::SetPaint(const Paint& paint) {
  SetColor("_TopColour", paint.Top);
  SetColor("_BottomColour", paint.Bottom);
  SetColor("_GrainColour", paint.Grain);
  SetColor("_LightColour", paint.Grain);
}

Tween Material::TweenFloat(const Owner& owner, std::string name, float to, float seconds) {
  // Fills all four parts with the number, as SetFloat does, and GetFloat reads the first.
  return TweenColor(owner, std::move(name), Color(to), seconds);
}

Tween Material::TweenColor(const Owner& owner, std::string name, Color to, float seconds) {
  return tween::To(
             owner, [=, this] { return GetColor(name); },
             [=, this](Color colour) { SetColor(name, colour); }, to, seconds)
      .SetTarget(*this);
}

Tween Material::TweenAlpha(const Owner& owner, std::string name, float to, float seconds) {
  return tween::To(
             owner, [=, this] { return GetColor(name).a; },
             [=, this](float alpha) { SetColor(name, WithAlpha(GetColor(name), alpha)); }, to,
             seconds)
      .SetTarget(*this);
}

}  // namespace perch
