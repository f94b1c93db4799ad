// Scene 12: the first page of a new user stage, where its scroll type is
// chosen before the editor opens.
#pragma once

void EditSetupScene(int padBits);
