#include "play/play_clock.h"

#include "app/game_state.h"
#include "assets/assets.h"

namespace {

// One second more of the run's play time.
void AdvanceRunClock(RunClockTime& clock) {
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

// One second less of the stage's time; running out is a miss.
void CountDownStageTime(PlayState& play) {
  play.sceneTimer -= 1;
  if (play.sceneTimer == -1) {
    play.sceneTimer = 0;
    PlaySe(kSoundMiss);
    play.PlayerState.phase = PlayerPhase::Miss;
    play.PlayerState.sequenceCounter = 0;
  }
}

}  // namespace

void PlayClockTick() {
  PlayState& play = G.play;
  play.SecondFrames += 1;
  if (play.SecondFrames < 60) return;
  play.SecondFrames = 0;
  const PlayerRecord& p = play.PlayerState;
  if ((p.phase != PlayerPhase::Normal && p.phase != PlayerPhase::Attacking) || play.Paused) return;
  if (play.sceneTimer > 0) AdvanceRunClock(play.RunClock);
  CountDownStageTime(play);
}
