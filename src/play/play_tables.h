// The tables of play that a stage fills as it runs.
#pragma once

// ResetStage: empties the enemy, shot, effect, moving-object, decoration and
// petal tables.
void ClearPlayTables();
