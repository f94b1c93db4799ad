// Scene 32: the page on which the character of a character run is chosen.
#pragma once

void CharacterSelectScene(int padBits);
