/*
 * Names the render types and their shared pointers, so that a header can mention them without the
 * full definitions. Code that reaches into one needs its own header.
 */
#pragma once

#include <memory>

namespace perch {

class Camera;
class CommandBuffer;
class DrawList;
class Image;
class Material;
class MeshRenderer;
class ParticleSystem;
class Renderer;
class RenderTexture;
class Shader;
class SpriteRenderer;
class Texture;
class TrailRenderer;
struct Mesh;
struct Sprite;

using MaterialPtr = std::shared_ptr<Material>;
using MeshPtr = std::shared_ptr<Mesh>;
using RenderTexturePtr = std::shared_ptr<RenderTexture>;
using SpritePtr = std::shared_ptr<const Sprite>;
using TexturePtr = std::shared_ptr<Texture>;

}  // namespace perch
