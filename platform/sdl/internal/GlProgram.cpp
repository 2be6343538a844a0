/*
 * Compiles a vertex and a fragment body, each behind the version line for the current context,
 * links them and keeps the result as one program. A failed build leaves one log line per failing
 * step and no program, so ready() is false. Uniform locations are cached by name for as long as
 * that program lives. Building and destroying call GL, so the context that owns the program must
 * be current then.
 */
#include "platform/sdl/internal/GlProgram.h"

#include <string>

#include "engine/core/Log.h"

namespace dl {
namespace {

// GL counts the closing zero in the length, so it is trimmed along with trailing newlines. Inner
// newlines become spaces to keep the message on one log line: "a\nb\n" comes out as "a b".
std::string infoLog(GLuint object, bool program) {
    GLint length = 0;
    program ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
            : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    std::string text(std::size_t(length > 0 ? length : 1), '\0');
    program ? glGetProgramInfoLog(object, length, nullptr, text.data())
            : glGetShaderInfoLog(object, length, nullptr, text.data());
    while (!text.empty() && (text.back() == '\0' || text.back() == '\n')) text.pop_back();
    for (char& c : text)
        if (c == '\n') c = ' ';
    return text;
}

// Returns a shader the caller must delete, or 0 after logging the reason.
GLuint compile(GLenum kind, const std::string& source, std::string_view name) {
    GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        Log::line("Shader " + std::string(name) + " does not compile: " + infoLog(shader, false));
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GlProgram::~GlProgram() {
    release();
}

std::string GlProgram::versionLine(bool gles) {
    return gles ? "#version 300 es\nprecision highp float;\n" : "#version 330 core\n";
}

bool GlProgram::build(std::string_view name, std::string_view vertexBody,
                      std::string_view fragmentBody) {
    release();
    // The context says which dialect it speaks (the phone's is GL ES).
    const std::string head = versionLine(glContextIsEs());
    // Both stages are compiled before either is checked, so errors in both reach the log at once.
    GLuint vs = compile(GL_VERTEX_SHADER, head + std::string(vertexBody), name);
    GLuint fs = compile(GL_FRAGMENT_SHADER, head + std::string(fragmentBody), name);
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return false;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // GL keeps attached shaders alive until the program itself is deleted, so they can be given up
    // here whether or not the link succeeds.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        Log::line("Shader " + std::string(name) + " does not link: " + infoLog(program, true));
        glDeleteProgram(program);
        return false;
    }
    program_ = program;
    return true;
}

GLint GlProgram::uniform(const char* name) {
    auto it = uniforms_.find(name);
    if (it != uniforms_.end()) return it->second;
    GLint location = glGetUniformLocation(program_, name);
    // A location of -1 is stored too; glUniform calls ignore it, so callers need not test for it.
    uniforms_.emplace(name, location);
    return location;
}

void GlProgram::forget() {
    program_ = 0;
    uniforms_.clear();
}

void GlProgram::release() {
    if (program_) glDeleteProgram(program_);
    forget();
}

}  // namespace dl
