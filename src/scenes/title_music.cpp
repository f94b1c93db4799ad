/*
 * Starts the looping title music; a failure sets FileErrorPending.
 */
#include "scenes/title_music.h"

#include "app/game_state.h"
#include "assets/music.h"
#include "platform/platform.h"

void StartTitleMusic() {
  if (!PlayMusicFile("bgm/openning.wav", kMusicLoop)) G.app.FileErrorPending = true;
}
