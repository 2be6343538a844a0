/*
 * Asks the file system once what a path leads to, links followed, and names whatever is not a
 * plain file.
 */
#include "engine/core/FileKind.h"

#include <filesystem>

namespace dl {

std::string notAPlainFile(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    switch (fs::status(path, ec).type()) {
        case fs::file_type::regular:
        case fs::file_type::not_found:
        // The query itself failed: ec holds the error instead of an exception, and the path is not
        // objected to.
        case fs::file_type::none:
            return "";
        case fs::file_type::directory:
            return "a folder";
        case fs::file_type::fifo:
            return "a FIFO";
        case fs::file_type::character:
        case fs::file_type::block:
            return "a device";
        case fs::file_type::socket:
            return "a socket";
        default:
            // An unknown type with ec set is also a failed query, so it gets the same empty answer
            // as none.
            return ec ? "" : "not a plain file";
    }
}

}  // namespace dl
