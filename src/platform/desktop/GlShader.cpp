#include "platform/desktop/GlShader.h"

#include <GLES2/gl2.h>
#include <fmt/core.h>

#include <cstddef>
#include <string>

#include "platform/Renderer.h"
#include "platform/desktop/GlWindow.h"

namespace zorvane {
namespace {

struct Attribute {
    const char* Name;
    GLint Components;
    GLenum Type;
    std::size_t Offset;
};

constexpr Attribute Attributes[] = {
    {"a_position", 2, GL_FLOAT, offsetof(Vertex, Position)},
    {"a_uv", 2, GL_FLOAT, offsetof(Vertex, Uv)},
    {"a_extra", 2, GL_FLOAT, offsetof(Vertex, Extra)},
    {"a_color", 4, GL_UNSIGNED_BYTE, offsetof(Vertex, Color)},
    {"a_wash", 4, GL_UNSIGNED_BYTE, offsetof(Vertex, Wash)},
};

constexpr std::string_view SharedDeclarations = R"(#version 100
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
precision highp sampler2D;
#else
precision mediump float;
#endif
varying vec2 v_uv, v_extra;
varying vec4 v_color, v_wash;
)";

constexpr std::string_view VertexSource = R"(
attribute highp vec2 a_position;
attribute vec2 a_uv, a_extra;
attribute vec4 a_color, a_wash;
void main() {
    v_uv = a_uv;
    v_extra = a_extra;
    v_color = a_color;
    v_wash = a_wash;
    gl_Position = vec4(a_position, 0.0, 1.0);
}
)";

// Textures are read from one mipmap level, since blending two is softer and, in software, slower. The bias
// makes that the level just larger than the picture on screen, so that nothing is shrunk and then enlarged.
// A picture shown pixel for pixel has no levels to choose from, and a software driver copies it faster when
// it is read plainly.
constexpr std::string_view FragmentDeclarations = R"(
uniform sampler2D u_texture;
uniform vec4 u_parameters;
uniform float u_time;
vec4 sampleSharply(sampler2D image, vec2 uv) { return texture2D(image, uv, -0.5); }
vec4 samplePlainly(sampler2D image, vec2 uv) { return texture2D(image, uv); }
#define texture2D sampleSharply
#line 1
)";

/// Throws unless `status` is set on the shader or program.
void check(GLuint object, GLenum status, decltype(&glGetShaderiv) get, decltype(&glGetShaderInfoLog) getLog) {
    GLint succeeded = GL_FALSE;
    get(object, status, &succeeded);
    if (succeeded) return;

    char remarks[1024] = "";
    getLog(object, sizeof remarks, nullptr, remarks);
    throw GraphicsError(fmt::format("The graphics driver rejects a shader: {}", remarks));
}

void attach(GLuint program, GLenum stage, std::string_view source) {
    const std::string whole = fmt::format("{}{}", SharedDeclarations, source);
    const char* text = whole.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // Takes effect when the program goes.
    check(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
}

GLuint link(std::string_view fragmentSource) {
    const GLuint program = glCreateProgram();
    attach(program, GL_VERTEX_SHADER, VertexSource);
    attach(program, GL_FRAGMENT_SHADER, fmt::format("{}{}", FragmentDeclarations, fragmentSource));
    for (GLuint i = 0; i < std::size(Attributes); ++i) {
        glBindAttribLocation(program, i, Attributes[i].Name);
        glEnableVertexAttribArray(i);
    }
    glLinkProgram(program);
    check(program, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
    return program;
}

}  // namespace

GlShader::GlShader(std::string_view fragmentSource)
    : program_(link(fragmentSource)),
      parameters_(glGetUniformLocation(program_, "u_parameters")),
      time_(glGetUniformLocation(program_, "u_time")),
      discards_(fragmentSource.find("discard") != std::string_view::npos) {}

void GlShader::Use(Float4 parameters, float time) const {
    glUseProgram(program_);
    glUniform4f(parameters_, parameters.x, parameters.y, parameters.z, parameters.w);
    glUniform1f(time_, time);
}

void GlShader::ReadVerticesFrom(std::uint32_t firstVertex) {
    for (GLuint i = 0; i < std::size(Attributes); ++i) {
        const Attribute& attribute = Attributes[i];
        // GL takes the place in the bound vertex buffer in the form of a pointer.
        const std::size_t offset = firstVertex * sizeof(Vertex) + attribute.Offset;
        glVertexAttribPointer(i, attribute.Components, attribute.Type, attribute.Type != GL_FLOAT,
                              sizeof(Vertex),
                              reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr)
    }
}

}  // namespace zorvane
