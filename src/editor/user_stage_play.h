// Starting single play of the stage held in the EditBuffer, as the user stage
// list does when the player chooses to play a slot.
#pragma once

// The character start cells of the EditBuffer become `character`'s start cell
// (0..4); other values leave the buffer as it is.
void SetEditBufferCharacter(int character);
void PlayEditBufferAsUserStage();
