#include "play/moving_objects.h"

// Moving objects are not in the game yet: none is created, nothing to draw or advance.
void DrawMovingObjects() {}
void DrawMovingObject(int, int, int, int, int, int) {}
void CreateMovingObject(int, int, int) {}
