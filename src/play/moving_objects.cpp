#include "play/moving_objects.h"

// Moving objects are not in the game yet: none is created, nothing to draw or advance.
void DrawMovingObjects() {}
void CreateMovingObject(int, int, int) {}
