// Shots: the attacks of the characters, the enemies' shots and timed pictures.
#pragma once

void UpdateShots();
