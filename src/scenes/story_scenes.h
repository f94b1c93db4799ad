// The story around the stages: the prologue, the adviser's words before some
// stages, the two endings and the staff roll.
#pragma once

void PrologueScene(int padBits);
void StageAdviceScene(int padBits);
void EndingMoonScene(int padBits);
void EndingCastScene(int padBits);
void StaffRollScene(int padBits);

// The adviser's words before main stage `stage`: line 0 or 1 ("" where she
// has nothing to say).
const char* AdviceLine(int stage, int line);
// The bytes that the first `count` characters of a UTF-8 text take (the
// whole text when it is shorter).
int TypedBytes(const char* text, int count);
// Characters in a UTF-8 text.
int CharacterCount(const char* text);
