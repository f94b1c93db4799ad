// The end of a stage seen from the play frame: the miss sequence and the clear fade.
#pragma once

void MissFade();
void ClearFade();
