#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace dl {

// `dashline prefs dump | get KEY | set KEY int|float VALUE | clear [--prefs FILE]`
// args are the words after "prefs"; --prefs FILE may stand anywhere among them and defaults to
// defaultStorePath(). dump prints KEY<TAB>int|float<TAB>VALUE per key, sorted by key, floats
// with enough digits to read back exactly.
// Returns 0 on success, 1 when a key asked for is absent or the file cannot be read or saved,
// 2 for bad arguments (then the file is not touched).
int runPrefsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace dl
