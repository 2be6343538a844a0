/*
 * Runs one command on a saved-progress file from the command line: list the values, print one, set
 * one or erase them all. The arguments are split into words and a path, then checked in full, the
 * value of a set included, before the file is looked at, so a mistyped command changes nothing.
 * Reads print from the opened store's entries; writes change the store in memory and then go
 * through saved(), which commits and turns the outcome into the exit code.
 */
#include "engine/store/PrefsCommand.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>

#include "engine/store/SqliteStore.h"
#include "engine/store/StoreFiles.h"

namespace dl {
namespace {

constexpr const char* kUsage =
    "usage: dashline prefs dump | get KEY | set KEY int|float VALUE | clear [--prefs FILE]";

struct Request {
    std::string path;
    std::vector<std::string> words;  // the command and its operands, --prefs FILE taken out
};

// Accepts the text only if the number uses all of it: "12x" stops at the x and is refused, as are
// an empty text, a leading space or plus sign, and a number out of the type's range.
// std::from_chars ignores the locale, so the decimal sign is the point everywhere.
template <typename Number>
std::optional<Number> parseWhole(const std::string& text) {
    Number value{};
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

std::string formatValue(const StoreValue& value) {
    if (const auto* i = std::get_if<std::int32_t>(&value)) return std::to_string(*i);
    char text[32];
    // Nine significant digits tell every 32-bit float apart, so the text reads back exactly.
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(std::get<float>(value)));
    return text;
}

const char* typeName(const StoreValue& value) {
    return std::holds_alternative<std::int32_t>(value) ? "int" : "float";
}

int badArguments(std::ostream& err, const std::string& problem) {
    err << "dashline prefs: " << problem << "\n" << kUsage << "\n";
    return 2;
}

// Takes --prefs out wherever it stands, so the words left can be counted by position. Given twice,
// the last file wins. An empty file name is refused here, which lets an empty path below mean that
// the option was not given.
std::optional<Request> splitOptions(const std::vector<std::string>& args, std::string& problem) {
    Request request;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] != "--prefs") {
            request.words.push_back(args[i]);
        } else if (i + 1 == args.size() || args[i + 1].empty()) {
            problem = "--prefs needs a file name";
            return std::nullopt;
        } else {
            // Steps over the file name too, or the next round would take it for an operand.
            request.path = args[++i];
        }
    }
    if (request.path.empty()) request.path = defaultStorePath();
    return request;
}

std::optional<StoreValue> parseValue(const std::string& type, const std::string& text,
                                     std::string& problem) {
    if (type == "int") {
        if (auto value = parseWhole<std::int32_t>(text)) return *value;
        problem = "'" + text + "' is not a 32-bit integer";
    } else if (type == "float") {
        // Infinities and NaN parse, but no saved value of the game is one.
        if (auto value = parseWhole<float>(text); value && std::isfinite(*value)) return *value;
        problem = "'" + text + "' is not a finite 32-bit float";
    } else {
        problem = "type must be int or float, not '" + type + "'";
    }
    return std::nullopt;
}

// The number of operands each command takes after its name.
std::optional<std::size_t> operandCount(const std::string& command) {
    if (command == "dump" || command == "clear") return 0;
    if (command == "get") return 1;
    if (command == "set") return 3;
    return std::nullopt;
}

// ReadOnly is good enough here, since dump and get need only the values.
bool opened(const SqliteStore& store, std::ostream& err) {
    if (store.persistence() != Persistence::None) return true;
    err << "dashline prefs: cannot read " << store.path() << "\n";
    return false;
}

// commit() returns nothing, so success is read from the store's state afterwards: it must still be
// writable and hold no change that is waiting. A failed write keeps its changes pending, and a
// read-only file has lost the ReadWrite state.
int saved(SqliteStore& store, std::ostream& err) {
    store.commit();
    if (store.persistence() == Persistence::ReadWrite && !store.hasUnsavedChanges()) return 0;
    err << "dashline prefs: cannot save to " << store.path() << "\n";
    return 1;
}

int dump(const SqliteStore& store, std::ostream& out) {
    for (const StoreEntry& entry : store.entries())
        out << entry.key << '\t' << typeName(entry.value) << '\t' << formatValue(entry.value)
            << '\n';
    return 0;
}

// Searches the entries instead of calling getInt() or getFloat(): those need the type beforehand
// and answer an absent key with a default, which could not be told from a saved value.
int get(const SqliteStore& store, const std::string& key, std::ostream& out, std::ostream& err) {
    for (const StoreEntry& entry : store.entries()) {
        if (entry.key != key) continue;
        out << formatValue(entry.value) << '\n';
        return 0;
    }
    err << "dashline prefs: no key '" << key << "' in " << store.path() << "\n";
    return 1;
}

// The setter decides the key's type in the store, so an int given for a key that held a float
// replaces the float.
void put(SqliteStore& store, const std::string& key, const StoreValue& value) {
    if (const auto* i = std::get_if<std::int32_t>(&value))
        store.setInt(key, *i);
    else
        store.setFloat(key, std::get<float>(value));
}

}  // namespace

int runPrefsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::string problem;
    std::optional<Request> request = splitOptions(args, problem);
    if (!request) return badArguments(err, problem);
    const std::vector<std::string>& words = request->words;
    if (words.empty()) return badArguments(err, "missing command");
    const std::string& command = words[0];
    std::optional<std::size_t> operands = operandCount(command);
    if (!operands) return badArguments(err, "unknown command '" + command + "'");
    // From here on the words can be indexed without checks: one for get, up to three for set.
    if (words.size() != *operands + 1)
        return badArguments(
            err, "'" + command + "' takes " + std::to_string(*operands) + " argument(s)");
    std::optional<StoreValue> value;
    // Parsed before the store is opened, so that a bad value returns 2 with the file untouched.
    if (command == "set" && !(value = parseValue(words[2], words[3], problem)))
        return badArguments(err, problem);

    // Reading a store that does not exist yet shows it empty rather than creating it.
    // (A path under something that is not a folder goes on to be reported as unusable.)
    namespace fs = std::filesystem;
    const bool reading = command == "dump" || command == "get";
    const fs::path where = fs::path(request->path).parent_path();
    std::error_code ec;
    // A bare file name has an empty parent and counts as lying in the current folder. For
    // "data/p.db" where data is a plain file, this is false, and the open below reports the
    // problem.
    const bool missing = !fs::exists(request->path, ec) &&
                         (where.empty() || !fs::exists(where, ec) || fs::is_directory(where, ec));
    // Only reads stop here; set and clear go on to open(), which creates the file.
    if (reading && missing) {
        if (command == "dump") return 0;
        err << "dashline prefs: no key '" << words[1] << "' in " << request->path << "\n";
        return 1;
    }
    std::unique_ptr<SqliteStore> store = SqliteStore::open(request->path);
    // A store that could not be read must fail: printing its empty contents would look like a file
    // without values.
    if (command == "dump") return opened(*store, err) ? dump(*store, out) : 1;
    if (command == "get") return opened(*store, err) ? get(*store, words[1], out, err) : 1;
    if (command == "set") put(*store, words[1], *value);
    if (command == "clear") store->deleteAll();
    return saved(*store, err);
}

}  // namespace dl
