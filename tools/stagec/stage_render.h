// Pictures of whole stage worlds, drawn by the game's own drawing code.
#pragma once

#include <string>

#include "art/canvas.h"

// The whole 1600 x 1200 world of the stage in play (after StartToolStage,
// with drawing on), as the game draws it at its first frame of play: the
// backdrops, the decorations, every stage object, the enemies, the player at
// the start and the lamps and clouds, without the darkness and the HUD. The
// part of the world a smaller stage type never shows is dimmed. The game
// state is left as it was.
art::Canvas RenderStageWorld();

// A one-line summary of the stage in play: type, time, darkness, world, keys,
// coins and enemies.
std::string StageSummary();
