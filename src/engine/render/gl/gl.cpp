/*
 * Wraps the OpenGL calls that the passes share: building programs, reporting errors, setting up
 * attributes and textures, and drawing with statistics. Failures are logged rather than thrown; a
 * program that did not build says so through `Use`, and its callers skip the draw. Errors are
 * checked in pairs, with `ForgetFailures` before a piece of work and `MadeWell` after it. Much
 * here acts on whatever is bound, so the order of calls matters.
 */
#include "engine/render/gl/gl.h"

#include <array>
#include <string>

#include "engine/base/log.h"
#include "engine/render/drawing.h"

namespace quorvel::gl {
namespace {

// GLSL ES wants the version directive on the very first line, so the literal starts with it and no
// line break comes before.
constexpr std::string_view kPreamble = R"(#version 300 es
precision highp float;
precision highp int;
precision highp sampler2D;
precision highp sampler2DShadow;
)";

bool Attach(GLuint program, GLenum stage, std::initializer_list<std::string_view> pieces, std::string_view name) {
  std::string source(kPreamble);
  for (const std::string_view piece : pieces) source += piece;
  const char* text = source.c_str();

  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled) {
    glAttachShader(program, shader);
  } else {
    std::array<char, 1024> reason{};
    glGetShaderInfoLog(shader, reason.size(), nullptr, reason.data());
    LogError("{}: the shader does not compile: {}", name, reason.data());
  }
  // A shader that is attached is only marked here and lives on until its program lets go of it.
  // One that failed to compile goes at once.
  glDeleteShader(shader);
  return compiled;
}

std::string_view ErrorName(GLenum error) {
  switch (error) {
    case GL_INVALID_ENUM: return "an invalid enumeration";
    case GL_INVALID_VALUE: return "an invalid value";
    case GL_INVALID_OPERATION: return "an invalid operation";
    case GL_INVALID_FRAMEBUFFER_OPERATION: return "an incomplete framebuffer";
    case GL_OUT_OF_MEMORY: return "out of memory";
    default: return "an unknown error";
  }
}

std::string_view StatusName(GLenum status) {
  switch (status) {
    case GL_FRAMEBUFFER_INCOMPLETE_ATTACHMENT: return "an attachment is incomplete";
    case GL_FRAMEBUFFER_INCOMPLETE_MISSING_ATTACHMENT: return "nothing is attached";
    case GL_FRAMEBUFFER_INCOMPLETE_DIMENSIONS: return "its attachments differ in size";
    case GL_FRAMEBUFFER_UNSUPPORTED: return "its formats are not supported";
    case GL_FRAMEBUFFER_INCOMPLETE_MULTISAMPLE: return "its attachments differ in samples";
    default: return "an unknown status";
  }
}

/// The first error since the last call; the others are dropped, as each kind is kept once until it is read.
GLenum TakeError() {
  const GLenum first = glGetError();
  constexpr int kKinds = 8;
  // The count ends the loop even if `glGetError` goes on reporting errors, as it can once the
  // context is lost.
  for (int kind = 0; first != GL_NO_ERROR && kind < kKinds; ++kind) {
    if (glGetError() == GL_NO_ERROR) break;
  }
  return first;
}

}  // namespace

// Clears errors left by earlier calls, so that the next `MadeWell` does not blame them on the
// wrong asset.
void ForgetFailures() { TakeError(); }

bool MadeWell(std::string_view what) {
  const GLenum error = TakeError();
  if (error != GL_NO_ERROR) LogError("{}: the graphics device refused it with {}", what, ErrorName(error));
  return error == GL_NO_ERROR;
}

bool FramebufferComplete(std::string_view what) {
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  // A complete framebuffer can still follow a failed call, such as an allocation that ran out of
  // memory, so the errors are checked as well.
  if (status == GL_FRAMEBUFFER_COMPLETE) return MadeWell(what);
  const GLenum error = TakeError();
  LogError("{}: nothing can be drawn into it, as {}{}{}", what, StatusName(status),
           error != GL_NO_ERROR ? ", after " : "", error != GL_NO_ERROR ? ErrorName(error) : "");
  return false;
}

// Needs no vertex buffer. Vertices 0, 1 and 2 get the coordinates (0, 0), (0, 2) and (2, 0), hence
// the positions (-1, -1), (-1, 3) and (3, -1): one triangle that covers the screen, with `vUv`
// running from 0 to 1 across the visible part. Its depth is that of the far plane.
const std::string_view kFullScreenVertex = R"(
out vec2 vUv;
void main() {
  vUv = vec2(gl_VertexID & 2, (gl_VertexID << 1) & 2);
  gl_Position = vec4(vUv * 2.0 - 1.0, 1.0, 1.0);
}
)";

Program::Program(std::string_view name, std::initializer_list<std::string_view> vertex,
                 std::initializer_list<std::string_view> fragment)
    : name_(glCreateProgram()) {
  // The second stage is not compiled if the first fails, so only one of them is reported at a
  // time.
  if (!Attach(name_, GL_VERTEX_SHADER, vertex, name) || !Attach(name_, GL_FRAGMENT_SHADER, fragment, name)) return;
  glLinkProgram(name_);
  GLint linked = 0;
  glGetProgramiv(name_, GL_LINK_STATUS, &linked);
  if (!linked) {
    std::array<char, 1024> reason{};
    glGetProgramInfoLog(name_, reason.size(), nullptr, reason.data());
    LogError("{}: the shader does not link: {}", name, reason.data());
    return;
  }

  linked_ = true;
  glUseProgram(name_);
  // Sampler units stay with the program, so they are set once, while it is in use. OpenGL ignores
  // a location of -1, so a shader need not have all of these.
  glUniform1i(Uniform("_MainTex"), kMainUnit);
  glUniform1i(Uniform("uShadowMap"), kShadowUnit);
  glUniform1i(Uniform("uBones"), kBoneUnit);
  glUniform1i(Uniform("uProbe"), kProbeUnit);
  if (const GLuint block = glGetUniformBlockIndex(name_, "Scene"); block != GL_INVALID_INDEX) {
    glUniformBlockBinding(name_, block, kSceneBlock);
  }
}

bool Program::Use() const {
  // If the program did not link, the one used before stays current, so a caller that ignores the
  // result would draw with that.
  if (linked_) glUseProgram(name_);
  return linked_;
}

void SetAttribute(GLuint location, int size, GLenum type, size_t stride, size_t offset, bool whole) {
  glEnableVertexAttribArray(location);
  // Integers are scaled to the range of 0 to 1 unless `whole` is set: a colour of 65535 arrives as
  // 1. Floats pass as they are.
  glVertexAttribPointer(location, size, type, !whole && type != GL_FLOAT, static_cast<GLsizei>(stride),
                        reinterpret_cast<const void*>(offset));
}

void BindTexture(Unit unit, GLenum target, GLuint texture) {
  // The unit stays active afterwards. Callers rely on that when they send pixels or set sampling
  // right after binding.
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(target, texture);
}

void SetSampling(GLenum target, GLint minFilter, GLint magFilter, GLint wrap) {
  glTexParameteri(target, GL_TEXTURE_MIN_FILTER, minFilter);
  glTexParameteri(target, GL_TEXTURE_MAG_FILTER, magFilter);
  glTexParameteri(target, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(target, GL_TEXTURE_WRAP_T, wrap);
}

void SetEnabled(GLenum capability, bool enabled) { enabled ? glEnable(capability) : glDisable(capability); }

void DrawTriangles(size_t firstIndex, size_t indexCount, size_t instanceCount) {
  // Indices come from the bound vertex array, and the offset is in bytes: a first index of 6
  // becomes 24.
  glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                          reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t)),
                          static_cast<GLsizei>(instanceCount));
  ++LastDrawStatistics().drawCalls;
  // 36 indices drawn for 10 instances count as 120 triangles, but as one draw call.
  LastDrawStatistics().triangles += static_cast<int>(indexCount / 3 * instanceCount);
}

void DrawFullScreen() {
  // Positions come from `gl_VertexID`, so no array is needed. Unbinding also means that a later
  // indexed draw has to bind its own again.
  glBindVertexArray(0);
  glDisable(GL_CULL_FACE);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++LastDrawStatistics().drawCalls;
}

}  // namespace quorvel::gl
