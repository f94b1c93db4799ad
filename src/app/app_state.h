// The main loop's shared values: the current screen and the counters that
// screens share.
#pragma once

namespace Scene {
enum : int {
  MakerLogo = 0,
  TitleMusic = 1,
  Title = 3,
  Prologue = 4,
  Play = 7,
  StageAdvice = 8,
  UserStageList = 9,
  EditSetup = 12,
  Editor = 15,
  SinglePlay = 16,
  StageStart = 17,
  StageIntro = 18,
  EditorSave = 19,
  EndingMoon = 20,
  EndingCast = 21,
  StaffRoll = 22,
  GameOver = 25,
  Options = 30,
  KeyConfig = 31,
  CharacterSelect = 32,
  VersionError = 40,
  FileError = 41,
  ExtraMenu = 50,
  ContestSelect = 51,
};
constexpr int kCount = 52;  // scene numbers 0..51 index the dispatch
}  // namespace Scene

struct AppState {
  int Scene;
  int SceneReady;
  int scenePhase;
  int MenuCursor;
  int StageChoice;
  int FrameStart;
  bool FileErrorPending;
  bool QuitRequest;  // set by the title's quit entry; honoured at the top of the next frame
};
