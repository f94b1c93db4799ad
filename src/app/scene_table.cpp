#include "app/scene_table.h"

#include "app/game_state.h"
#include "app/stage_start.h"
#include "play/play_scene.h"
#include "scenes/error_screens.h"

namespace {

struct SceneEntry {
  int scene;
  const char* name;
  SceneHandler handler;  // nullptr until the scene is built
};

constexpr SceneEntry kSceneEntries[] = {
    {Scene::MakerLogo, "MakerLogo", nullptr},
    {Scene::TitleMusic, "TitleMusic", nullptr},
    {Scene::Title, "Title", nullptr},
    {Scene::Prologue, "Prologue", nullptr},
    {Scene::Play, "Play", PlayScene},
    {Scene::StageAdvice, "StageAdvice", nullptr},
    {Scene::UserStageList, "UserStageList", nullptr},
    {Scene::EditSetup, "EditSetup", nullptr},
    {Scene::Editor, "Editor", nullptr},
    {Scene::SinglePlay, "SinglePlay", PlayScene},
    {Scene::StageStart, "StageStart", StageStartScene},
    {Scene::StageIntro, "StageIntro", nullptr},
    {Scene::EditorSave, "EditorSave", nullptr},
    {Scene::EndingMoon, "EndingMoon", nullptr},
    {Scene::EndingCast, "EndingCast", nullptr},
    {Scene::StaffRoll, "StaffRoll", nullptr},
    {Scene::GameOver, "GameOver", nullptr},
    {Scene::Options, "Options", nullptr},
    {Scene::KeyConfig, "KeyConfig", nullptr},
    {Scene::CharacterSelect, "CharacterSelect", nullptr},
    {Scene::VersionError, "VersionError", VersionErrorScene},
    {Scene::FileError, "FileError", FileErrorScene},
    {Scene::ExtraMenu, "ExtraMenu", nullptr},
    {Scene::ContestSelect, "ContestSelect", nullptr},
};

struct SceneTable {
  const SceneEntry* entries[Scene::kCount] = {};
  constexpr SceneTable() {
    for (const SceneEntry& e : kSceneEntries) entries[e.scene] = &e;
  }
};

constexpr SceneTable kSceneTable;

const SceneEntry* EntryOf(int scene) {
  if (scene < 0 || scene >= Scene::kCount) return nullptr;
  return kSceneTable.entries[scene];
}

}  // namespace

SceneHandler SceneHandlerOf(int scene) {
  const SceneEntry* e = EntryOf(scene);
  return e != nullptr ? e->handler : nullptr;
}

const char* SceneName(int scene) {
  const SceneEntry* e = EntryOf(scene);
  return e != nullptr ? e->name : nullptr;
}

void EnterScene(int scene) {
  G.app.Scene = scene;
  G.app.SceneReady = 0;
}

void SwitchScene(int scene) { G.app.Scene = scene; }
