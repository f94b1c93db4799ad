// Emptying the tables of play at the start of a stage.
#include "play/play_tables.h"

#include "app/game_state.h"

void ClearPlayTables() {
  PlayState& play = G.play;
  for (PetalSlot& petal : play.petals) petal.active = false;
  for (ShotSlot& shot : play.shots) shot.active = 0;
  for (EffectSlot& effect : play.effects) effect.active = 0;
  for (EnemySlot& enemy : play.enemies) enemy.state = 0;
  for (MovingObject& object : play.moving) object.active = 0;
  play.MovingObjectCount = 0;
  for (BackgroundDecor& decor : play.decor) decor.active = 0;
}
