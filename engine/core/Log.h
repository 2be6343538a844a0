#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace dl {

// The engine log: plain text lines without levels. Every line goes to stderr (unless echo is
// off), to an optional file, and to an in-memory list that tests and the headless report read.
class Log {
  public:
    static void line(std::string_view text);

    static const std::vector<std::string>& lines();
    static bool contains(std::string_view text);  // any line containing the text
    static void clear();

    static void setEcho(bool toStderr);
    // Appends every later line to the file; false (and a message on stderr) if it cannot open.
    static bool openFile(const std::string& path);
    static void closeFile();
    // Bounds the in-memory list so that long runs do not grow without end (oldest lines go).
    static void setMemoryLimit(std::size_t maxLines);
};

}  // namespace dl
