#include "play_fixture.h"

#include "app/app_state.h"
#include "app/game_state.h"
#include "assets/assets.h"
#include "assets/catalogue.h"
#include "platform/headless/headless.h"
#include "play/player_control.h"
#include "stage/stage_load.h"
#include "stage/stage_objects.h"

void PlayTest::SetUp() {
  game_ = std::make_unique<HeadlessGame>();
  game_->AddVersionMarker();
  for (const char* path : kSoundPaths) {
    if (path) game_->AddSound(path, 6);
  }
  AddPictures(*game_);
  ASSERT_EQ(game_->Start(), 0);
}

void PlayTest::NewStage(int type, int x, int y) {
  G.app.Scene = Scene::Play;
  G.app.SceneReady = 1;
  ResetStage();
  G.stage.StageType = static_cast<int16_t>(type);
  G.stage.StageNumber = 1;
  G.play.PlayerState.x = x;
  G.play.PlayerState.y = y;
}

void PlayTest::Place(int code, int x, int y) { CreateStageObject(code, x, y); }

void PlayTest::Step(int pad, int actions) {
  for (int a = 0; a < 8; ++a) G.input.ActionFlags[a] = (actions >> a) & 1;
  DetectLadders();
  ControlPlayer(pad);
}

void PlayTest::DetectLadders() {
  PlayerRecord& p = G.play.PlayerState;
  if (p.phase == PlayerPhase::Miss) return;
  for (int i = 0; i < G.stage.StageObjectCount; ++i) {
    const StageObject& o = G.stage.StageObjects[i];
    if (o.active != 1 || o.code != 79) continue;
    const int sx = o.x - G.play.CameraX;
    const int sy = o.y + G.play.CameraY;
    if (p.x + 10 < sx + 20 && sx < p.x + 20 && p.y + 10 < sy + 20 && sy < p.y + 31) {
      p.onLadder = true;
      p.ladderIndex = static_cast<int16_t>(i);
    }
    if (p.x + 7 < sx + 12 && sx + 8 < p.x + 23 && p.y + 10 < sy + 20 && sy < p.y + 55) {
      p.ladderReach = true;
      p.ladderIndex = static_cast<int16_t>(i);
    }
  }
}

int PlayTest::Voice(const char* path) {
  for (int slot = 0; slot < kSoundCount; ++slot) {
    if (kSoundPaths[slot] && std::string_view(kSoundPaths[slot]) == path) {
      return HeadlessLastVoice(G.assets.SoundSlots[slot]);
    }
  }
  return -2;
}
