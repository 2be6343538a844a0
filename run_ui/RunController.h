#pragma once

class GameControllerQLMTONE;

// The run controller of the current scene: its published instance, or else the one on the
// object tagged "GameController" (the tutorial may be enabled before the controller has
// published itself). Null when the scene has none.
GameControllerQLMTONE* currentRunController();
