#pragma once

#include <string>
#include <string_view>

#include "engine/assets/paint.h"
#include "engine/render/shader.h"
#include "engine/tween/tween.h"

namespace perch {

// A shader with values for its properties. Materials are shared: a change shows on every renderer
// that holds this one, and only renderers that share one can be drawn together.
class Material : public Owner {
public:
  explicit Material(const Shader& shader) : _shader(&shader) {}

  static MaterialPtr Create(std::string_view shader);
  // A "Paint" material in these colours.
  static MaterialPtr Create(const Paint& paint);
  // The one material of a shader that everybody shares. Leave its properties as they are.
  static const MaterialPtr& Stock(std::string_view shader);
  MaterialPtr Clone() const;

  const Shader& GetShader() const { return *_shader; }
  // Its own value, else the shader's default, else nothing.
  const Properties::Property* Find(std::string_view name) const;

  float GetFloat(std::string_view name) const { return GetVector(name).x; }
  Vec4 GetVector(std::string_view name) const;
  Color GetColor(std::string_view name) const;
  TexturePtr GetTexture(std::string_view name) const;
  Vec2 GetTextureScale(std::string_view name) const;
  Vec2 GetTextureOffset(std::string_view name) const;

  void SetFloat(std::string_view name, float value) { SetVector(name, Vec4(value)); }
  void SetVector(std::string_view name, Vec4 value);
  void SetColor(std::string_view name, Color value);
  // A sprite's own texture takes the place of "_MainTex".
  void SetTexture(std::string_view name, TexturePtr texture);
  void SetTextureScale(std::string_view name, Vec2 scale);
  void SetTextureOffset(std::string_view name, Vec2 offset);
  // Sets "_TopColour", "_BottomColour" and "_GrainColour", and "_LightColour" to match the grain.
  void SetPaint(const Paint& paint);

  // These have the material as their target, so tween::Kill(*material) stops them.
  Tween TweenFloat(const Owner& owner, std::string name, float to, float seconds);
  Tween TweenColor(const Owner& owner, std::string name, Color to, float seconds);
  // Moves the alpha of a colour alone.
  Tween TweenAlpha(const Owner& owner, std::string name, float to, float seconds);

  // A camera with a replacement shader draws only the materials that carry its tag.
  void SetTag(std::string_view tag) { _tag = tag; }
  const std::string& Tag() const { return _tag; }

private:
  const Shader* _shader;
  Properties _properties;
  std::string _tag;
};

}  // namespace perch
