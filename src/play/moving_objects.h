// Moving objects (lamps, floating scenery) drawn over the player.
#pragma once

void DrawMovingObjects();
