// The options screen (scene 30: volumes, window mode, key configuration,
// effect level) and the key configuration (scene 31).
#pragma once

void OptionsScene(int padBits);
void KeyConfigScene(int padBits);

// Gives action `action` to pad button `button` (1..8) in `map`: the button
// that held the action takes the button's old action, so a map that is a
// permutation of 1..8 stays one.
void AssignButton(int* map, int button, int action);
