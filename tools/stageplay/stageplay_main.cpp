// tovanic-stageplay: plays one stage file in the real game window, for
// trying out stages while they are written. It starts single play of the
// stage as a user slot would and ends when play leaves that stage (the pause
// menu's exits) or on Esc.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/game_state.h"
#include "app/main_loop.h"
#include "stage_start.h"

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fputs("usage: tovanic-stageplay STAGE_FILE [CHARACTER 0..4]\n", stderr);
    return 2;
  }
  int character = argc == 3 ? std::atoi(argv[2]) : -1;
  if (character >= kCharacterCount) character = -1;
  if (GameStartup() == -1) {
    std::fputs("tovanic-stageplay: the window could not be opened\n", stderr);
    return 1;
  }
  std::string error;
  if (!StartStageFilePlay(argv[1], character, error)) {
    std::fprintf(stderr, "tovanic-stageplay: %s\n", error.c_str());
    GameShutdown();
    return 2;
  }
  while (GameFrame() && G.app.Scene == Scene::SinglePlay) {
  }
  GameShutdown();
  return 0;
}
