#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace dl {

// `dashline prefs dump | get KEY | set KEY int|float VALUE | clear [--prefs FILE]`
// args are the words after "prefs"; --prefs FILE may stand anywhere among them and defaults to
// defaultStorePath(). dump prints KEY<TAB>int|float<TAB>VALUE per key, sorted by key, floats
// with enough digits to read back exactly.
// dump and get read the file as it stands and never change it; on a damaged or foreign file
// dump still prints what can be read, and both fail. A lock held by another program makes any
// command give up after a few seconds.
// Returns 0 on success, 1 when a key asked for is absent, or the file is damaged, locked or
// cannot be read or saved, 2 for bad arguments, a --prefs that is not a plain file included
// (then the file is not touched).
int runPrefsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace dl
