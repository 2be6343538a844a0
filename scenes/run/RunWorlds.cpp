#include "scenes/run/RunWorlds.h"

namespace dl {

// The temple is always by day; the city is at night unless the run was chosen to open in it
// by day.
RunWorlds RunWorlds::opening(const WorldContent& content, OpeningWorld world) {
    switch (world) {
        case OpeningWorld::City:
            return {Worlds::world2, &content.cityStartingWorld,
                    {content.world1Look, content.cityDayLook}};
        case OpeningWorld::Night:
            return {Worlds::world2, &content.cityStartingWorld,
                    {content.world1Look, content.world2Look}};
        case OpeningWorld::Temple:
            break;
    }
    return {Worlds::world1, &content.startingWorld, {content.world1Look, content.world2Look}};
}

}  // namespace dl
