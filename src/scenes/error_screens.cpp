/*
 * Each scene clears the whole screen to black and prints a fixed table of text lines at x 30, top
 * to bottom. The pad argument is ignored, so nothing here reads input. The two screens differ only
 * in their tables, which DrawErrorScreen walks in order.
 */
#include "scenes/error_screens.h"

#include "platform/platform.h"

namespace {

// Where players find the current archives and installers.
constexpr const char* kMakerAddress = "https://harrowfen.example/tovanic/";

// One printed row: its y position and its colour choice.
struct ErrorLine {
  int y;
  const char* text;
  bool white;  // heading and last line; the others are drawn in pale red
};

constexpr ErrorLine kVersionErrorLines[] = {
    {50, "バージョンチェックエラー", true},
    {100, "このバージョンのTovanic動作させるには、", false},
    {140, "gsx.aknファイルをアップデートする必要があります。", false},
    {180, "アップデートパッチに同梱されているgsx.aknファイルを", false},
    {220, "お使いの同ファイルに上書きしてください。", false},
    {300, "Harrowfen公式サイトからダウンロードできます。", false},
    {340, kMakerAddress, false},
    {440, "Escキーで本ゲームを終了します。", true},
};

constexpr ErrorLine kFileErrorLines[] = {
    {50, "ファイルエラー", true},
    {100, "ファイルが読み込めません。", false},
    {130, "アプリケーションを再起動してください。", false},
    {160, "再起動しても直らない場合は。", false},
    {190, "本アプリケーションを再インストールしてください。", false},
    {220, "又は、最新のアップデートプログラムを適用してください。", false},
    {300, "Harrowfen公式サイトからダウンロードできます。", false},
    {340, kMakerAddress, false},
    {440, "Escキーで本ゲームを終了します。", true},
};

// N is deduced from the array, so adding or removing a table row needs no count changed anywhere.
template <int N>
void DrawErrorScreen(const ErrorLine (&lines)[N]) {
  // The opaque fill hides anything drawn earlier, so the text always sits on plain black.
  DrawBox(0, 0, kScreenWidth, kScreenHeight, MakeColor(0, 0, 0), true);
  for (const ErrorLine& line : lines) {
    uint32_t color = line.white ? MakeColor(255, 255, 255) : MakeColor(255, 128, 128);
    DrawText(30, line.y, color, "%s", line.text);
  }
}

}  // namespace

void VersionErrorScene(int) { DrawErrorScreen(kVersionErrorLines); }
void FileErrorScene(int) { DrawErrorScreen(kFileErrorLines); }
