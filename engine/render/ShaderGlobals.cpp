/*
 * Keeps named vectors in one map for the whole process, created on first use; setting a name again
 * replaces its value.
 */
#include "engine/render/ShaderGlobals.h"

#include <map>

namespace dl {
namespace {

// std::less<> lets find() take a string_view without building a string.
std::map<std::string, Vec4, std::less<>>& vectors() {
    static std::map<std::string, Vec4, std::less<>> values;
    return values;
}

}  // namespace

void ShaderGlobals::setGlobalVector(std::string_view name, const Vec4& value) {
    auto it = vectors().find(name);
    if (it == vectors().end())
        vectors().emplace(std::string(name), value);
    else
        it->second = value;
}

Vec4 ShaderGlobals::getGlobalVector(std::string_view name) {
    auto it = vectors().find(name);
    return it == vectors().end() ? Vec4(0.f) : it->second;
}

bool ShaderGlobals::hasGlobalVector(std::string_view name) {
    return vectors().find(name) != vectors().end();
}

void ShaderGlobals::clear() {
    vectors().clear();
}

}  // namespace dl
