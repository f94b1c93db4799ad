// The game-over screen: the caption and the character until the music has
// ended and a little more, or until action 1; then the title.
#pragma once

void GameOverScene(int padBits);
