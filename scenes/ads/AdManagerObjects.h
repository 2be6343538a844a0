#pragma once

namespace dl {

// The two ad managers, each on an object of its own that is kept across scene loads, with the
// networks' identifiers of this build. The first scene that needs them makes them; a scene
// that finds them already there (kept from an earlier scene) makes nothing.
void ensureAdManagers();

}  // namespace dl
