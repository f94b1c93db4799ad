// The text subcommands of tovanic-stagec, shared with the small compiler the
// build uses (which must not depend on the game, or every change of the game
// would compile and pack the stages again).
#pragma once

// Runs "compile IN.txt OUT" or "decompile IN OUT.txt" (argv[1] the command):
// 0 done, 1 failed (message printed); -1 when argv names neither.
int RunStageTextCommand(int argc, char** argv);
