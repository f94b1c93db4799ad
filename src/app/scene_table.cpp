/*
 * Maps each scene number to its per-frame handler and its name, using a table built at compile
 * time. The list of entries pairs numbers with handlers, and SceneTable turns it into an array
 * indexed by scene number. Both lookups go through EntryOf, which returns nullptr for numbers out
 * of range or absent from the list. EnterScene and SwitchScene only write G.app fields; GameFrame
 * looks up the new scene's handler on its next call.
 */
#include "app/scene_table.h"

#include "app/game_state.h"
#include "app/stage_start.h"
#include "editor/edit_setup.h"
#include "editor/editor_save.h"
#include "editor/editor_scene.h"
#include "editor/user_stage_list.h"
#include "play/game_over.h"
#include "play/play_scene.h"
#include "play/stage_card.h"
#include "scenes/character_select.h"
#include "scenes/contest_menus.h"
#include "scenes/error_screens.h"
#include "scenes/options_menus.h"
#include "scenes/story_scenes.h"
#include "scenes/title_menu.h"

namespace {

struct SceneEntry {
  int scene;
  const char* name;
  SceneHandler handler;  // nullptr until the scene is built
};

// Play and SinglePlay share PlayScene. A number missing from this list gets no handler and no
// name. If a number appears twice, the later entry wins.
constexpr SceneEntry kSceneEntries[] = {
    {Scene::MakerLogo, "MakerLogo", MakerLogoScene},
    {Scene::TitleMusic, "TitleMusic", TitleMusicScene},
    {Scene::Title, "Title", TitleScene},
    {Scene::Prologue, "Prologue", PrologueScene},
    {Scene::Play, "Play", PlayScene},
    {Scene::StageAdvice, "StageAdvice", StageAdviceScene},
    {Scene::UserStageList, "UserStageList", UserStageListScene},
    {Scene::EditSetup, "EditSetup", EditSetupScene},
    {Scene::Editor, "Editor", EditorScene},
    {Scene::SinglePlay, "SinglePlay", PlayScene},
    {Scene::StageStart, "StageStart", StageStartScene},
    {Scene::StageIntro, "StageIntro", StageIntroScene},
    {Scene::EditorSave, "EditorSave", EditorSaveScene},
    {Scene::EndingMoon, "EndingMoon", EndingMoonScene},
    {Scene::EndingCast, "EndingCast", EndingCastScene},
    {Scene::StaffRoll, "StaffRoll", StaffRollScene},
    {Scene::GameOver, "GameOver", GameOverScene},
    {Scene::Options, "Options", OptionsScene},
    {Scene::KeyConfig, "KeyConfig", KeyConfigScene},
    {Scene::CharacterSelect, "CharacterSelect", CharacterSelectScene},
    {Scene::VersionError, "VersionError", VersionErrorScene},
    {Scene::FileError, "FileError", FileErrorScene},
    {Scene::ExtraMenu, "ExtraMenu", ExtraMenuScene},
    {Scene::ContestSelect, "ContestSelect", ContestSelectScene},
};

struct SceneTable {
  const SceneEntry* entries[Scene::kCount] = {};
  // The constructor runs in a constant expression, so a scene number outside 0..kCount-1 in the
  // list fails the build instead of writing past the array.
  constexpr SceneTable() {
    for (const SceneEntry& e : kSceneEntries) entries[e.scene] = &e;
  }
};

constexpr SceneTable kSceneTable;

// The range check keeps a stray G.app.Scene, such as -1, from indexing outside entries.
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

// SceneReady is left as it was, so the next handler skips its one-time set-up if it was already
// marked ready.
void SwitchScene(int scene) { G.app.Scene = scene; }
