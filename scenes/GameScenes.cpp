#include "scenes/GameScenes.h"

namespace dl {

void registerGameScenes() {}

}  // namespace dl
