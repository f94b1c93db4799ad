// The parallax backdrops behind a stage, chosen by the stage's world.
#pragma once

void DrawBackdrops();
