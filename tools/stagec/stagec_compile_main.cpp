// tovanic-stagec-compile: the build's stage compiler, the text half of
// tovanic-stagec without the game.
//   tovanic-stagec-compile compile IN.txt OUT
//   tovanic-stagec-compile decompile IN OUT.txt
#include <cstdio>

#include "stage_text_commands.h"

int main(int argc, char** argv) {
  const int result = RunStageTextCommand(argc, argv);
  if (result >= 0) return result;
  std::fprintf(stderr, "usage: tovanic-stagec-compile compile IN.txt OUT\n"
                       "       tovanic-stagec-compile decompile IN OUT.txt\n");
  return 2;
}
