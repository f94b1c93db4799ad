/*
 * Checks that the version-error and file-error scenes draw exactly the expected text lines,
 * comparing each line's vertical position, its colour (white or pink) and its text. ScreenLines
 * sets the global scene directly and records the text drawn in one frame. It turns each record
 * into a Line and checks the x position and colour along the way. One started game serves both
 * scenes in turn.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game_state.h"
#include "game_fixture.h"
#include "platform/platform.h"
#include "platform/renderer.h"

namespace {

struct Line {
  int y;
  bool white;
  std::string text;
};

// Text recording is on for this one frame only and is switched off before returning. Every line
// must start at x 30 and be one of two colours: white becomes true and (255, 128, 128) becomes
// false.
std::vector<Line> ScreenLines(HeadlessGame& game, int scene) {
  G.app.Scene = scene;
  SetTextRecording(true);
  EXPECT_TRUE(game.Frame());
  std::vector<Line> lines;
  for (const TextRecord& t : RecordedTexts()) {
    EXPECT_EQ(t.x, 30) << t.text;
    EXPECT_TRUE(t.color == MakeColor(255, 255, 255) || t.color == MakeColor(255, 128, 128)) << t.text;
    lines.push_back({t.y, t.color == MakeColor(255, 255, 255), t.text});
  }
  SetTextRecording(false);
  return lines;
}

TEST(ErrorScreens, ShowExactlyTheirLines) {
  HeadlessGame game;
  // The version marker is written before Start, so start-up succeeds and returns 0.
  game.AddVersionMarker();
  ASSERT_EQ(game.Start(), 0);
  const std::string address = "https://harrowfen.example/tovanic/";
  const std::vector<Line> version = {
      {50, true, "バージョンチェックエラー"},
      {100, false, "このバージョンのTovanic動作させるには、"},
      {140, false, "gsx.aknファイルをアップデートする必要があります。"},
      {180, false, "アップデートパッチに同梱されているgsx.aknファイルを"},
      {220, false, "お使いの同ファイルに上書きしてください。"},
      {300, false, "Harrowfen公式サイトからダウンロードできます。"},
      {340, false, address},
      {440, true, "Escキーで本ゲームを終了します。"},
  };
  const std::vector<Line> file = {
      {50, true, "ファイルエラー"},
      {100, false, "ファイルが読み込めません。"},
      {130, false, "アプリケーションを再起動してください。"},
      {160, false, "再起動しても直らない場合は。"},
      {190, false, "本アプリケーションを再インストールしてください。"},
      {220, false, "又は、最新のアップデートプログラムを適用してください。"},
      {300, false, "Harrowfen公式サイトからダウンロードできます。"},
      {340, false, address},
      {440, true, "Escキーで本ゲームを終了します。"},
  };
  for (const auto& [scene, want] : {std::pair{Scene::VersionError, version}, std::pair{Scene::FileError, file}}) {
    std::vector<Line> got = ScreenLines(game, scene);
    // The sizes are asserted first, so indexing got[i] below stays in range, and an extra or
    // missing line stops this scene's check.
    ASSERT_EQ(got.size(), want.size()) << "scene " << scene;
    for (size_t i = 0; i < want.size(); ++i) {
      EXPECT_EQ(got[i].y, want[i].y);
      EXPECT_EQ(got[i].white, want[i].white) << want[i].text;
      EXPECT_EQ(got[i].text, want[i].text);
    }
  }
}

}  // namespace
