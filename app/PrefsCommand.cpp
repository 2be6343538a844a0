/*
 * Runs the small command line that shows or edits the saved progress. runPrefsCommand settles the
 * arguments first: splitOptions separates the file from the words, operandCount fixes how many
 * words there must be, and parseValue turns the text to set into a typed value, so a bad argument
 * returns 2 before the store is opened. After that, dump and get work on a StoreReading taken once
 * by readStoreFile, while set and clear open a SqliteStore, change it and leave the exit code to
 * saved. Results go to out and complaints to err.
 */
#include "app/PrefsCommand.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <type_traits>

#include "engine/core/FileKind.h"
#include "engine/core/NumberText.h"
#include "engine/core/TextExcerpt.h"
#include "engine/store/SqliteStore.h"
#include "engine/store/StoreFiles.h"
#include "engine/store/StoreReader.h"

namespace dl {
namespace {

constexpr const char* kUsage =
    "usage: dashline prefs dump | get KEY | set KEY int|float VALUE | clear [--prefs FILE]";

struct Request {
    std::string path;
    std::vector<std::string> words;  // the command and its operands, --prefs FILE taken out
};

template <typename Number>
std::optional<Number> parseWhole(const std::string& text) {
    Number value{};
    if constexpr (std::is_floating_point_v<Number>) {
        if (!parseNumber(text, value)) return std::nullopt;
    } else {
        const char* end = text.data() + text.size();
        auto [stop, error] = std::from_chars(text.data(), end, value);
        // from_chars stops at the first character that does not fit, so 12x would pass as 12 if
        // the end were not compared. For a 32-bit integer, 2147483648 fails with an out-of-range
        // error.
        if (error != std::errc{} || stop != end) return std::nullopt;
    }
    return value;
}

std::string formatValue(const StoreValue& value) {
    if (const auto* i = std::get_if<std::int32_t>(&value)) return std::to_string(*i);
    // The longest finite result, such as -1.17549435e-38, takes 15 characters and the closing
    // null, so it is not cut off.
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

std::optional<Request> splitOptions(const std::vector<std::string>& args, std::string& problem) {
    Request request;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--prefs") {
            // A word that starts with two dashes is taken as the next option, not as the file
            // name, so --prefs followed by --x is an error.
            if (i + 1 == args.size() || args[i + 1].empty() || args[i + 1].rfind("--", 0) == 0) {
                problem = "--prefs needs a file name";
                return std::nullopt;
            }
            // Stepping over the file name keeps it out of the words. When --prefs is given twice,
            // the last name holds.
            request.path = args[++i];
        } else if (args[i].rfind("--", 0) == 0) {
            // Only two dashes mark an option, so -5 passes through as the value in set KEY int -5.
            problem = "unknown option " + quotedExcerpt(args[i]);
            return std::nullopt;
        } else {
            request.words.push_back(args[i]);
        }
    }
    if (request.path.empty()) request.path = defaultStorePath();
    if (std::string kind = notAPlainFile(request.path); !kind.empty()) {
        problem = "--prefs needs a file, but " + quotedPath(request.path) + " is " + kind;
        return std::nullopt;
    }
    return request;
}

// problem is written only when no value comes back. The type word decides the parser: 3 becomes an
// integer under int and a float under float, and 3.5 under int is refused because parsing stops at
// the dot.
std::optional<StoreValue> parseValue(const std::string& type, const std::string& text,
                                     std::string& problem) {
    if (type == "int") {
        if (auto value = parseWhole<std::int32_t>(text)) return *value;
        problem = quotedExcerpt(text) + " is not a 32-bit integer";
    } else if (type == "float") {
        // Infinities and NaN parse, but no saved value of the game is one.
        if (auto value = parseWhole<float>(text); value && std::isfinite(*value)) return *value;
        problem = quotedExcerpt(text) + " is not a finite 32-bit float";
    } else {
        problem = "type must be int or float, not " + quotedExcerpt(type);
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

int saved(SqliteStore& store, std::ostream& err) {
    store.commit();
    // The outcome of the commit is read from the store's state: success needs a writable store
    // with nothing left unsaved.
    if (store.persistence() == Persistence::ReadWrite && !store.hasUnsavedChanges()) return 0;
    // Asked before the persistence, so a locked store is reported as locked whatever its
    // persistence says.
    if (store.isLockedOut())
        err << "dashline prefs: " << quotedPath(store.path())
            << " is locked by another program; nothing was changed\n";
    else if (store.persistence() == Persistence::None)
        err << "dashline prefs: cannot open " << quotedPath(store.path()) << "\n";
    else
        err << "dashline prefs: cannot save to " << quotedPath(store.path()) << "\n";
    return 1;
}

void print(const StoreEntry& entry, std::ostream& out) {
    out << entry.key << '\t' << typeName(entry.value) << '\t' << formatValue(entry.value) << '\n';
}

// What the reading commands say when the file could not be read as it is; nothing when it
// could. The file is never changed.
std::string readingProblem(const StoreReading& reading, const std::string& path) {
    using Status = StoreReading::Status;
    const std::string file = quotedPath(path);
    switch (reading.status) {
        case Status::Read:
        // An absent file counts as an empty store: dump prints nothing and succeeds, while get
        // goes on to report the missing key.
        case Status::Absent:
            return "";
        case Status::Damaged:
            return file + " is damaged (" + reading.detail + "); nothing was changed";
        case Status::Foreign:
            return file + " is not laid out as this game's saved progress (" + reading.detail +
                   "); nothing was changed";
        case Status::Locked:
            return file + " is locked by another program; try again once it is free";
        case Status::Unreadable:
            return "cannot read " + file + " (" + reading.detail + ")";
    }
    return "";
}

// A damaged or foreign file still shows what can be read of it, but the command fails.
int dump(const StoreReading& reading, const std::string& path, std::ostream& out,
         std::ostream& err) {
    for (const StoreEntry& entry : reading.entries) print(entry, out);
    for (const UnusableRow& row : reading.unusable)
        out << row.key << '\t' << row.type << "\t(unusable: " << row.why << ")\n";
    if (!reading.unusable.empty())
        err << "dashline prefs: " << quotedPath(path) << " holds " << reading.unusable.size()
            << " value(s) that the game cannot use and reads as absent (shown above); nothing "
               "was changed\n";
    const std::string problem = readingProblem(reading, path);
    // A file that reads well still ends in 1 when it holds unusable rows, so a calling script sees
    // the failure without parsing the output.
    if (problem.empty()) return reading.unusable.empty() ? 0 : 1;
    err << "dashline prefs: " << problem;
    if (!reading.entries.empty())
        err << "; the " << reading.entries.size() << " value(s) above could still be read";
    err << "\n";
    return 1;
}

// Stricter than dump: with a damaged or foreign file it prints no value, even if the key is among
// the entries that could be read.
int get(const StoreReading& reading, const std::string& path, const std::string& key,
        std::ostream& out, std::ostream& err) {
    if (std::string problem = readingProblem(reading, path); !problem.empty()) {
        err << "dashline prefs: " << problem << "\n";
        return 1;
    }
    for (const StoreEntry& entry : reading.entries) {
        if (entry.key != key) continue;
        out << formatValue(entry.value) << '\n';
        return 0;
    }
    // Searched after the usable entries, so a key with an unusable value gets its reason rather
    // than being called missing.
    for (const UnusableRow& row : reading.unusable) {
        if (row.key != key) continue;
        err << "dashline prefs: " << quotedExcerpt(key) << " in " << quotedPath(path) << " "
            << row.why << ", which the game reads as absent\n";
        return 1;
    }
    err << "dashline prefs: no key " << quotedExcerpt(key) << " in " << quotedPath(path) << "\n";
    return 1;
}

// The type held in the variant picks the setter, so set KEY float 3 stores a float, which get then
// prints as 3.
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
    if (!operands) return badArguments(err, "unknown command " + quotedExcerpt(command));
    // The command itself is one of the words: set KEY int 5 makes four, against three operands.
    if (words.size() != *operands + 1)
        return badArguments(
            err, quotedExcerpt(command) + " takes " + std::to_string(*operands) + " argument(s)");
    std::optional<StoreValue> value;
    if (command == "set" && !(value = parseValue(words[2], words[3], problem)))
        return badArguments(err, problem);

    if (command == "dump" || command == "get") {
        // Reading a store that does not exist yet shows it empty rather than creating it.
        const StoreReading reading = readStoreFile(request->path, std::chrono::seconds(3));
        if (command == "dump") return dump(reading, request->path, out, err);
        return get(reading, request->path, words[1], out, err);
    }
    StoreOptions options;
    options.patient = true;
    std::unique_ptr<SqliteStore> store = SqliteStore::open(request->path, options);
    // Only set and clear get this far, and for set the value is present, since a failed parse has
    // already returned.
    if (command == "set") put(*store, words[1], *value);
    if (command == "clear") store->deleteAll();
    return saved(*store, err);
}

}  // namespace dl
