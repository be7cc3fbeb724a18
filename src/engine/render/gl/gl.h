#pragma once

#include <GLES3/gl3.h>

#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>

namespace quorvel::gl {

/// Owns the name of an OpenGL object.
template <void (*Make)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Name {
public:
  Name() { Make(1, &name_); }
  Name(Name&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
  Name& operator=(Name&& other) noexcept {
    std::swap(name_, other.name_);
    return *this;
  }
  ~Name() { Delete(1, &name_); }

  operator GLuint() const { return name_; }

private:
  GLuint name_ = 0;
};

using Buffer = Name<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Name<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Name<glGenRenderbuffers, glDeleteRenderbuffers>;
using Sampler = Name<glGenSamplers, glDeleteSamplers>;
using Texture = Name<glGenTextures, glDeleteTextures>;
using VertexArray = Name<glGenVertexArrays, glDeleteVertexArrays>;

/// Each sampler of the shaders has a texture unit to itself.
enum Unit : GLint { kMainUnit, kShadowUnit, kBoneUnit, kProbeUnit };

/// The binding point of the shaders' `Scene` block.
constexpr GLuint kSceneBlock = 0;

class Program {
public:
  /// Each stage is its pieces in a row, after the version and precision lines. A failure is logged under `name`.
  Program(std::string_view name, std::initializer_list<std::string_view> vertex,
          std::initializer_list<std::string_view> fragment);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program() { glDeleteProgram(name_); }

  /// False when it did not compile.
  bool Use() const;
  GLint Uniform(const char* name) const { return linked_ ? glGetUniformLocation(name_, name) : -1; }

private:
  GLuint name_;
  bool linked_ = false;
};

/// Something to draw into.
struct Target {
  GLuint framebuffer = 0;
  int width = 0;
  int height = 0;

  void Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
  }
};

/// Binds the buffer and replaces its contents.
template <class List>
void Fill(GLenum target, const Buffer& buffer, const List& list, GLenum usage = GL_STREAM_DRAW) {
  glBindBuffer(target, buffer);
  glBufferData(target, static_cast<GLsizeiptr>(std::span(list).size_bytes()), list.data(), usage);
}

/// Feeds a shader's input from the bound array buffer. Integers are normalised unless `whole`.
void SetAttribute(GLuint location, int size, GLenum type, size_t stride, size_t offset, bool whole = false);

/// The library keeps its failures to itself until asked. These ask where something is made, not where it is drawn,
/// and log one error line that names `what` and the failure; they return whether all was well. What is made begins with
/// `ForgetFailures`, so that a failure left by earlier calls, such as those that draw, is not laid at its door.
void ForgetFailures();
bool MadeWell(std::string_view what);
/// The same for the bound framebuffer, which draws nothing unless it is complete.
bool FramebufferComplete(std::string_view what);

void BindTexture(Unit unit, GLenum target, GLuint texture);
void SetSampling(GLenum target, GLint minFilter, GLint magFilter, GLint wrap);
void SetEnabled(GLenum capability, bool enabled);

// All drawing goes through these two, which count it.
void DrawTriangles(size_t firstIndex, size_t indexCount, size_t instanceCount = 1);
/// For a program with `kFullScreenVertex`.
void DrawFullScreen();

/// Covers the target at the far plane, and hands on `vUv` from its lower left.
extern const std::string_view kFullScreenVertex;

}  // namespace quorvel::gl
