// What the play frame shows of the characters' specials: the screen flash of
// plisket's freeze charge and the gauge of its cycle.
#pragma once

void DrawSpecialFlash();
// Draws the gauge for plisket and advances the freeze cycle while not paused.
void DrawSpecialGauge();
