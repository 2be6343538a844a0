#pragma once

#include <optional>
#include <string>

namespace dl {

// Where the saved progress lives: $XDG_DATA_HOME/dashline/prefs.db, or
// ~/.local/share/dashline/prefs.db when that variable is unset, empty or relative.
// The folder is not created here; opening a store creates it.
std::string defaultStorePath();

// Creates the folders leading to a store file. An empty string on success, else the reason.
std::string createParentFolders(const std::string& storePath);

// Keeps a damaged store file out of the way under a new name, FILE.corrupt-YYYYMMDD-HHMMSS
// (local time, "-2", "-3"… appended if that name is taken), with the journal files SQLite keeps
// beside it renamed alongside so they are never replayed onto a fresh file. Returns the new
// name, or nothing if the file could not be moved (then nothing was moved).
std::optional<std::string> moveDamagedFileAside(const std::string& storePath);

}  // namespace dl
