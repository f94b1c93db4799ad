#include "play/play_clock.h"

#include "app/game_state.h"
#include "assets/assets.h"

void PlayClockTick() {
  PlayState& play = G.play;
  play.SecondFrames += 1;
  if (play.SecondFrames < 60) return;
  play.SecondFrames = 0;
  PlayerRecord& p = play.PlayerState;
  if ((p.phase != PlayerPhase::Normal && p.phase != PlayerPhase::Attacking) || play.Paused) return;
  if (play.sceneTimer > 0) {
    RunClockTime& clock = play.RunClock;
    clock.seconds += 1;
    if (clock.seconds >= 60) {
      clock.seconds = 0;
      clock.minutes += 1;
    }
    if (clock.minutes >= 60) {
      clock.minutes = 0;
      clock.hours += 1;
    }
  }
  play.sceneTimer -= 1;
  if (play.sceneTimer == -1) {
    play.sceneTimer = 0;
    PlaySe(kSoundMiss);
    p.phase = PlayerPhase::Miss;
    p.sequenceCounter = 0;
  }
}
