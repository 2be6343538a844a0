#pragma once

#include "platform/sdl/internal/GlApi.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace dl {

// A linked GL shader program. Sources are written in the common subset of GLSL 3.30 core
// and GLSL ES 3.00; the version line is put in front here, so the phone build only
// changes that line.
class GlProgram {
  public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // False (and a log line naming the program) if compiling or linking fails.
    bool build(std::string_view name, std::string_view vertexBody, std::string_view fragmentBody);
    bool ready() const { return program_ != 0; }
    void use() const { glUseProgram(program_); }
    // Location of a uniform, looked up once; -1 when the program does not use it.
    GLint uniform(const char* name);

    // The GL names are gone with a lost context: forget them without deleting.
    void forget();
    static std::string versionLine(bool gles);

  private:
    void release();

    GLuint program_ = 0;
    std::unordered_map<std::string, GLint> uniforms_;
};

}  // namespace dl
