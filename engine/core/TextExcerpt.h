#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace dl {

// Outside text (arguments, script lines, keys, paths) as a message may quote it: in single
// quotes, short, and safe to print. Control bytes, quotes, backslashes and bytes that are not
// UTF-8 are escaped (\n, \t, \0, \', \\, \xNN), so a NUL cannot cut a message short and raw
// binary cannot drive the terminal. Text longer than `limit` bytes keeps its beginning and
// its end around "..." and is followed by its length: 'abc...xyz' (52428800 bytes).
inline constexpr std::size_t kExcerptBytes = 48;
inline constexpr std::size_t kPathExcerptBytes = 160;

std::string quotedExcerpt(std::string_view text, std::size_t limit = kExcerptBytes);
inline std::string quotedPath(std::string_view path) {
    return quotedExcerpt(path, kPathExcerptBytes);
}

}  // namespace dl
