/*
 * Compiles and links a shader's two stages into a GL program, then lists its active uniforms.
 * AttachStage gathers the compile logs of both stages in one string, which is shown only when the
 * link fails. The view projection and paper scale have fields of their own and stay out of the
 * list.
 */
#include "engine/render/program.h"

#include <GLES3/gl3.h>

#include <utility>

#include "engine/log.h"
#include "engine/render/shader.h"

namespace perch {
namespace {

void AttachStage(GLuint program, GLenum kind, const std::string& source, std::string& faults) {
  const GLuint stage = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(stage, 1, &text, nullptr);
  glCompileShader(stage);
  char log[1024] = "";
  glGetShaderInfoLog(stage, sizeof log, nullptr, log);
  faults += log;
  glAttachShader(program, stage);
  // GL only marks the stage here: it lives on for as long as the program holds it.
  glDeleteShader(stage);
}

}  // namespace

Program::Program(const Shader& shader) : Name(glCreateProgram()) {
  std::string faults;
  AttachStage(Name, GL_VERTEX_SHADER, shader.VertexSource(), faults);
  AttachStage(Name, GL_FRAGMENT_SHADER, shader.FragmentSource(), faults);
  // A stage that did not compile makes the link fail, so one check covers both.
  glLinkProgram(Name);
  GLint linked = 0;
  glGetProgramiv(Name, GL_LINK_STATUS, &linked);
  if (!linked) {
    char log[1024] = "";
    glGetProgramInfoLog(Name, sizeof log, nullptr, log);
    Log::Error("The shader \"{}\" does not compile:\n{}{}", shader.Name(), faults, log);
    // Name becomes 0, which glDeleteProgram in the destructor ignores.
    glDeleteProgram(std::exchange(Name, 0));
    return;
  }

  // glUniform1i below writes to the program in use, so this must come first.
  glUseProgram(Name);
  ViewProjection = glGetUniformLocation(Name, "viewProjection");
  PaperScale = glGetUniformLocation(Name, "paperScale");
  GLint count = 0;
  glGetProgramiv(Name, GL_ACTIVE_UNIFORMS, &count);
  for (int i = 0, units = 0; i < count; ++i) {
    char name[128];
    GLint size;
    GLenum type;
    glGetActiveUniform(Name, i, sizeof name, nullptr, &size, &type, name);
    Uniform uniform{name, glGetUniformLocation(Name, name), type};
    if (uniform.Location == ViewProjection || uniform.Location == PaperScale) continue;
    // Samplers take units 0, 1, 2 and so on, in the order that GL lists them.
    if (type == GL_SAMPLER_2D) glUniform1i(uniform.Location, uniform.Unit = units++);
    uniform.IsTiling = uniform.Name.ends_with("_ST");
    if (uniform.IsTiling) uniform.Name.resize(uniform.Name.size() - 3);
    Uniforms.push_back(std::move(uniform));
  }
}

Program::~Program() { glDeleteProgram(Name); }

}  // namespace perch
