// Scene 21: the ending of the four other characters, with this run's time
// and the table of the three best runs.
#include "app/game_state.h"
#include "app/input.h"
#include "app/scene_table.h"
#include "assets/assets.h"
#include "assets/sheet_draw.h"
#include "assets/music.h"
#include "platform/platform.h"
#include "stage/stage_format.h"
#include "play/petals.h"
#include "save/best_times.h"
#include "save/progress_file.h"
#include "scenes/story_draw.h"
#include "scenes/story_scenes.h"

namespace {

enum Phase : int { kFadeIn = 1, kResults, kFadeOut };
constexpr int kResultsHold = 150;

// Ending pictures by character 1..4.
constexpr const char* kEndingPictureOf[5] = {nullptr, "gsx/omake.png", "gsx/end_hostri.png",
                                             "gsx/end_dunva.png", "gsx/end_plisket.png"};

using cursor::DigitSet;

struct TimeLayout {
  int hoursTens, hoursUnits, minutes, seconds;  // x of the first digit of each
  int separator1, separator2;
};
constexpr TimeLayout kRunLayout = {390, 410, 440, 490, 422, 472};
constexpr TimeLayout kTableLayout = {570, 590, 620, 670, 602, 652};

void Digit(const DigitSet& set, int d, int x, int y) {
  DrawSheetRect(x, y, set.digits.At(d % 10), Pic("gsx/cursor.png"));
}

// h:mm:ss, the hours' tens only when not 0; separators one pixel higher.
void DrawTime(const DigitSet& set, const TimeLayout& at, int y, int h, int m, int s) {
  if (h / 10 != 0) Digit(set, h / 10, at.hoursTens, y);
  Digit(set, h, at.hoursUnits, y);
  Digit(set, m / 10, at.minutes, y);
  Digit(set, m, at.minutes + 20, y);
  Digit(set, s / 10, at.seconds, y);
  Digit(set, s, at.seconds + 20, y);
  const int pic = Pic("gsx/cursor.png");
  DrawSheetRect(at.separator1, y - 1, set.colon, pic);
  DrawSheetRect(at.separator2, y - 1, set.colon, pic);
}

struct Icon {
  SheetRect src;  // of "gsx/cursor.png"
  int lift;       // drawn this much higher than the others
};
// By the entry's character; index 5 is the empty entry.
constexpr Icon kIcons[6] = {{cursor::kCharacterIcons[0], 0}, {cursor::kCharacterIcons[1], 0},
                            {cursor::kCharacterIcons[2], 0}, {cursor::kCharacterIcons[3], 3},
                            {cursor::kCharacterIcons[4], 4}, {cursor::kEmptyIcon, 0}};
// Icons stand at x 720; dunva's and plisket's, 90 pixels wide, would run 10
// pixels past the screen there, so they end at its right edge instead.
constexpr int kIconX = 720;
constexpr int IconX(int w) { return kIconX + w <= kScreenWidth ? kIconX : kScreenWidth - w; }

void DrawBestTimes() {
  const int etc = Pic("gsx/etc1.png");
  for (int i = 0; i < kBestTimeEntries; ++i) {
    const int y = 500 + 27 * i;
    const int v = BestTimeValue(i);
    DrawTime(cursor::kDarkDigits, kTableLayout, y, v / 10000, v % 10000 / 100, v % 100);
    DrawSheetRect(500, 495 + 27 * i, etc1::kRankMarks.At(i), etc);
    const int who = BestTimeCharacter(i);
    const int icon = who == kEmptyBestTime ? 5 : who;
    if (icon < 0 || icon > 5) continue;  // a byte naming no one draws no icon
    const Icon& c = kIcons[icon];
    DrawSheetRect(IconX(c.src.w), 493 + 27 * i - c.lift, c.src, Pic("gsx/cursor.png"));
  }
}

void SetUpEnding() {
  AppState& app = G.app;
  SceneState& s = G.scenes;
  app.SceneReady = 1;
  app.MenuCursor = 0;
  app.scenePhase = kFadeIn;
  s.fadeA = 255;
  s.fadeB = 0;
  s.resultFrames = 0;
  EmptyZeroBestTimes();
  WriteProgress();
  const RunClockTime& t = G.play.RunClock;
  const int character = G.play.CurrentCharacter;
  InsertBestTime(character, t.hours, t.minutes, t.seconds);
  WriteProgress();
  DeleteImage(G.assets.EndingPicture);
  const bool known = character >= kFerlin && character <= kPlisket;
  G.assets.EndingPicture = known ? LoadImage(kEndingPictureOf[character]) : -1;
  // Plisket's ending keeps whatever music is playing.
  if (character >= kFerlin && character <= kDunva) PlayMusicFile("bgm/end.wav", kMusicLoop);
}

}  // namespace

void EndingCastScene(int) {
  AppState& app = G.app;
  SceneState& s = G.scenes;
  if (app.SceneReady == 0) SetUpEnding();
  // The picture is opaque: the petals fall in front of it, under the fades
  // and the results.
  DrawImage(0, 0, G.assets.EndingPicture, false);
  SpawnPetal(1);
  UpdatePetals();
  switch (app.scenePhase) {
    case kFadeIn:
      if (s.fadeA > 3) {
        FadeBox(s.fadeA);
        s.fadeA -= 3;
      } else {
        app.scenePhase = kResults;
      }
      break;
    case kResults: {
      DrawSheetRect(240, 30, etc1::kResultCaption, Pic("gsx/etc1.png"));
      const RunClockTime& t = G.play.RunClock;
      DrawTime(cursor::kLightDigits, kRunLayout, 50, t.hours, t.minutes, t.seconds);
      DrawBestTimes();
      s.resultFrames += 1;
      if (s.resultFrames > kResultsHold && ActionHeld(kActionDecide)) app.scenePhase = kFadeOut;
      break;
    }
    default:
      FadeBox(s.fadeB);
      s.fadeB += 2;
      if (s.fadeB > 254) EnterScene(Scene::StaffRoll);
      break;
  }
}
