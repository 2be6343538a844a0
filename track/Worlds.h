#pragma once

// The two sets of track segments the run alternates between.
enum class Worlds { world1 = 0, world2 = 1 };
