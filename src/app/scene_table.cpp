#include "app/scene_table.h"

#include "app/game_state.h"
#include "play/game_over.h"
#include "play/play_scene.h"
#include "play/stage_card.h"
#include "scenes/error_screens.h"
#include "scenes/story_scenes.h"
#include "scenes/title_menu.h"

namespace {

struct SceneEntry {
  int scene;
  SceneHandler handler;
};

constexpr SceneEntry kSceneEntries[] = {
    {Scene::MakerLogo, MakerLogoScene},
    {Scene::TitleMusic, TitleMusicScene},
    {Scene::Title, TitleScene},
    {Scene::Prologue, PrologueScene},
    {Scene::StageAdvice, StageAdviceScene},
    {Scene::StageIntro, StageIntroScene},
    {Scene::EndingMoon, EndingMoonScene},
    {Scene::EndingCast, EndingCastScene},
    {Scene::StaffRoll, StaffRollScene},
    {Scene::GameOver, GameOverScene},
    {Scene::Play, PlayScene},
    {Scene::SinglePlay, PlayScene},
    {Scene::StageStart, StageStartScene},
    {Scene::VersionError, VersionErrorScene},
    {Scene::FileError, FileErrorScene},
};

struct SceneTable {
  SceneHandler handlers[Scene::kCount] = {};
  constexpr SceneTable() {
    for (const SceneEntry& e : kSceneEntries) handlers[e.scene] = e.handler;
  }
};

constexpr SceneTable kSceneTable;

// Main stages preceded by the adviser's words.
constexpr bool kAdviceStages[51] = {
    false, true, true, true, true, true, false, false, false, false, false,  // 0..10
    true,  false, false, false, true, false, false, false, false, false,      // 11..20
    true,  false, false, false, false, false, false, true, false, false,      // 21..30
    true,  false, false, false, false, false, false, false, false, false,     // 31..40
    true,  false, false, false, false, false, false, false, false, true,      // 41..50
};

}  // namespace

SceneHandler SceneHandlerOf(int scene) {
  if (scene < 0 || scene >= Scene::kCount) return nullptr;
  return kSceneTable.handlers[scene];
}

bool StageHasAdvice(int stageNumber) {
  return stageNumber >= 0 && stageNumber <= 50 && kAdviceStages[stageNumber];
}

void StageStartScene(int) {
  if (G.play.CurrentCharacter != 0) {
    G.app.Scene = Scene::Play;
  } else {
    G.app.Scene = StageHasAdvice(G.stage.StageNumber) ? Scene::StageAdvice : Scene::Play;
  }
}
