// Every rectangle the game reads from the interface, menu and story
// pictures, by picture. The generator checks each saved picture against this
// table, so a sheet drawn too small fails the build instead of showing holes.
#pragma once

#include "assets/sheet_rects.h"

namespace uiart {

// One entry of the check table. It pairs a picture's asset path with a rectangle in that picture's
// pixels. Here w and h are sizes, not right or bottom edges, so the rectangle ends at x + w and y
// + h.
struct ReadRect {
  // In every entry of the table this points at a string literal, so the entry owns nothing and the
  // pointer stays valid for the whole run. The same path appears in many entries, one for each
  // rectangle read from that picture.
  const char* path;
  // These are copied field by field from the sheet layout, so any change to a SheetRect or
  // SheetStrip in the layout shows up here without editing this table.
  int x, y, w, h;
};
// Because this is constexpr, the table below is built at compile time. A rectangle whose layout
// expression cannot be evaluated as a constant stops the build at this file.
constexpr ReadRect Read(const char* path, const SheetRect& r) { return {path, r.x, r.y, r.w, r.h}; }
// A strip is read as the one rectangle round all its pictures.
constexpr ReadRect Read(const char* path, const SheetStrip& s) {
  // The width runs from the first picture's left edge to the far edge of the last one, and the
  // height is built the same way. For example, a strip at (100, 50) with count 4, stepX 20, stepY
  // 0 and pictures of 16 by 16 gives (100, 50, 20 * 3 + 16, 0 * 3 + 16) = (100, 50, 76, 16). With
  // count 1 the result is just the first picture.
  return {path, s.x, s.y, s.stepX * (s.count - 1) + s.w, s.stepY * (s.count - 1) + s.h};
}

// Because this is inline constexpr, every file that includes the header shares one array. Entries
// written as literals, such as {"gsx/ui2.png", 0, 0, 800, 600}, require the whole picture to reach
// that size; the name.png literal covers only a band 52 pixels high starting at row 548. Many
// series are listed only by their first and last member, such as Digit(0, 0) with Digit(9, 3), or
// kNames[0] with kNames[3]. The font12 rectangles are entered twice, once for font1.png and once
// for font2.png.
inline constexpr ReadRect kReadRects[] = {
    Read("gsx/num.png", num::Digit(0, 0)), Read("gsx/num.png", num::Digit(9, 3)),
    Read("gsx/num.png", num::kClockIcon), Read("gsx/num.png", num::kCoinIcon),
    Read("gsx/ui1.png", ui1::kEditorMenuPanel), Read("gsx/ui1.png", ui1::kEditorMenuEntries),
    Read("gsx/ui1.png", ui1::kHints),
    Read("gsx/ui1.png", ui1::kDripKindHint), Read("gsx/ui1.png", ui1::kMoreHints),
    Read("gsx/ui1.png", ui1::kCharacterHint), Read("gsx/ui1.png", ui1::SmallDigit(0)),
    Read("gsx/ui1.png", ui1::SmallDigit(9)), Read("gsx/ui1.png", ui1::kSettingsLabels[0]),
    Read("gsx/ui1.png", ui1::kSettingsLabels[4]),
    Read("gsx/ui1.png", ui1::kDarknessWords), Read("gsx/ui1.png", ui1::kPausePanel),
    Read("gsx/ui1.png", ui1::kSlotMenuPanel), Read("gsx/ui1.png", ui1::kDialogPanel),
    Read("gsx/ui1.png", ui1::kQuitQuestion), Read("gsx/ui1.png", ui1::kSaveQuestion),
    Read("gsx/ui1.png", ui1::kYes), Read("gsx/ui1.png", ui1::kNo),
    {"gsx/ui2.png", 0, 0, 800, 600}, {"gsx/ui3.png", 0, 0, 800, 600}, {"gsx/ui4.png", 0, 0, 800, 600},
    Read("gsx/font1.png", font12::kTitleMenu), Read("gsx/font1.png", font12::kAllCoinsMark),
    Read("gsx/font1.png", font12::HalfPitchDigit(9)),
    Read("gsx/font1.png", font12::kSlotEntries), Read("gsx/font1.png", font12::kSlotEntriesUnavailable),
    Read("gsx/font1.png", font12::kBackButton),
    Read("gsx/font1.png", font12::kBackWord), Read("gsx/font1.png", font12::BigDigit(0)),
    Read("gsx/font2.png", font12::kTitleEntries), Read("gsx/font2.png", font12::BigDigit(0)),
    Read("gsx/font2.png", font12::HalfPitchDigit(9)), Read("gsx/font2.png", font12::kSlotEntries),
    Read("gsx/font2.png", font12::kBackButton), Read("gsx/font2.png", font12::kBackWord),
    Read("gsx/font3.png", stage_type::kNames[0]), Read("gsx/font3.png", stage_type::kNames[3]),
    Read("gsx/font4.png", stage_type::kNames[0]), Read("gsx/font4.png", stage_type::kNames[3]),
    {"gsx/message1.png", 0, 0, 590, 690}, {"gsx/message2.png", 0, 0, 590, 575},
    Read("gsx/etc1.png", etc1::kAdviceBox), Read("gsx/etc1.png", etc1::kTimeUp),
    Read("gsx/etc1.png", etc1::kStartWord), Read("gsx/etc1.png", etc1::kGoalWord),
    Read("gsx/etc1.png", etc1::kGameOver), Read("gsx/etc1.png", etc1::kBurstFlash),
    Read("gsx/etc1.png", etc1::kPadlock), Read("gsx/etc1.png", etc1::kWorldIcons),
    Read("gsx/etc1.png", etc1::kResultCaption), Read("gsx/etc1.png", etc1::kRankMarks),
    {"gsx/ori_sele.png", 0, 0, 800, 600},
    {"gsx/name.png", 0, 548, 780, 52},
    Read("gsx/name.png", names::kKeys), Read("gsx/name.png", names::kKeysLit),
    Read("gsx/name.png", names::kBar), Read("gsx/name.png", names::kBarLit),
    Read("gsx/name.png", names::kNamePanel),
    Read("gsx/all_01.png", all01::Label(0, false)), Read("gsx/all_01.png", all01::Label(5, true)),
    Read("gsx/all_01.png", all01::kArrowLeft), Read("gsx/all_01.png", all01::kArrowRight),
    Read("gsx/all_01.png", all01::kWindowModes), Read("gsx/all_01.png", all01::kWindowModesLit),
    Read("gsx/all_01.png", all01::WindowMode(false)), Read("gsx/all_01.png", all01::WindowMode(true)),
    Read("gsx/all_01.png", all01::kEffectLevels), Read("gsx/all_01.png", all01::kEffectLevelsChosen),
    Read("gsx/all_01.png", all01::kEffectLevelsLit), Read("gsx/all_01.png", all01::kWindowNote),
    Read("gsx/all_01.png", all01::kEffectNotes),
    Read("gsx/01.png", keys01::Label(0, false)), Read("gsx/01.png", keys01::Label(keys01::kCancelLabel, true)),
    Read("gsx/01.png", keys01::Field(false)), Read("gsx/01.png", keys01::Field(true)),
    Read("gsx/user.png", user_pages::kHeading), Read("gsx/user.png", user_pages::kGroupPanel),
    Read("gsx/user.png", user_pages::kGroupLabels[0]),
    Read("gsx/user.png", user_pages::kGroupLabels[1]), Read("gsx/user.png", user_pages::kGroupLabels[2]),
    Read("gsx/user.png", user_pages::kGroupLabels[3]),
    Read("gsx/user.png", user_pages::kBackPlate),
    Read("gsx/user.png", user_pages::kContestWord), Read("gsx/user.png", user_pages::kHint),
    Read("gsx/user.png", user_pages::kTallInfoFrame),
    Read("gsx/user.png", user_pages::kInfoFrame), Read("gsx/user.png", user_pages::kStagePanel),
    Read("gsx/user.png", user_pages::kPageIndicators),
    {"gsx/user_name.png", 0, 0, 300, 960}, {"gsx/char_name.png", 0, 0, 400, 400},
    {"gsx/staff_roll.png", 0, 0, 400, 1200}, {"gsx/end_talk.png", 0, 0, 800, 1260},
    Read("gsx/hostri1.png", hostri1::kPortrait), Read("gsx/hostri1.png", hostri1::kEyes),
    Read("gsx/hostri1.png", hostri1::kMouths),
    Read("gsx/quenla1.png", quenla1::kPortrait),
    Read("gsx/title3.png", title3::kLogo), Read("gsx/title3.png", title3::kPortraits[0]),
    Read("gsx/title3.png", title3::kPortraits[1]), Read("gsx/title3.png", title3::kPortraits[2]),
    Read("gsx/title3.png", title3::kPortraits[3]),
    {"gsx/title.png", 0, 0, 800, 600}, {"gsx/title2.png", 0, 0, 800, 600}, {"gsx/op.png", 0, 0, 800, 600},
    {"gsx/room.png", 0, 0, 800, 622}, {"gsx/room2.png", 0, 0, 800, 600}, {"gsx/ending.png", 0, 0, 800, 600},
    {"gsx/sky.jpg", 0, 0, 800, 1200},
    {"gsx/end_hostri.png", 0, 0, 800, 600}, {"gsx/end_dunva.png", 0, 0, 800, 600},
    {"gsx/end_plisket.png", 0, 0, 800, 600}, {"gsx/omake.png", 0, 0, 800, 600},
    Read("gsx/cursor.png", cursor::kConveyorRight), Read("gsx/cursor.png", cursor::kConveyorLeft),
    Read("gsx/cursor.png", cursor::kVerticalReach[0]), Read("gsx/cursor.png", cursor::kVerticalReach[2]),
    Read("gsx/cursor.png", cursor::kHorizontalReach[0]), Read("gsx/cursor.png", cursor::kHorizontalReach[2]),
    Read("gsx/cursor.png", cursor::kTrampolineHeight[0]), Read("gsx/cursor.png", cursor::kTrampolineHeight[2]),
    Read("gsx/cursor.png", cursor::kCirclerLoop), Read("gsx/cursor.png", cursor::kCirclerEight),
    Read("gsx/cursor.png", cursor::kDarkDigits.digits), Read("gsx/cursor.png", cursor::kDarkDigits.colon),
    Read("gsx/cursor.png", cursor::kLightDigits.digits), Read("gsx/cursor.png", cursor::kLightDigits.colon),
    Read("gsx/cursor.png", cursor::kCharacterSelectHeading),
    Read("gsx/cursor.png", cursor::kCharacterIcons[0]), Read("gsx/cursor.png", cursor::kCharacterIcons[4]),
    Read("gsx/cursor.png", cursor::kEmptyIcon),
    Read("gsx/ef.png", ef::kBarrier), Read("gsx/ef.png", ef::kPetals[0]), Read("gsx/ef.png", ef::kPetals[2]),
    Read("gsx/ef.png", ef::kHalo),
    Read("gsx/ef.png", ef::kMakerLogo), Read("gsx/ef.png", ef::kMagicShot),
    Read("gsx/ef.png", ef::kUserStagesHeading), Read("gsx/ef.png", ef::kOptionsHeading),
    Read("gsx/ef.png", ef::kKeysHeading), Read("gsx/ef.png", ef::kRetryCaption),
    Read("gsx/ef.png", ef::kShockWave), Read("gsx/ef.png", ef::kMuzzle), Read("gsx/ef.png", ef::kFireball),
    Read("gsx/ef.png", ef::kCredit),
    Read("gsx/ef.png", ef::kKeysCaption), Read("gsx/ef.png", ef::kCoinsCaption),
    Read("gsx/ef.png", ef::PauseEntry(true, 0, true)),
    Read("gsx/ef.png", ef::PauseEntry(false, 2, false)),
    Read("gsx/stage_type.png", stage_type::kHeading), Read("gsx/stage_type.png", stage_type::kPictures[0]),
    Read("gsx/stage_type.png", stage_type::kPictures[1]), Read("gsx/stage_type.png", stage_type::kPictures[2]),
    Read("gsx/stage_type.png", stage_type::kPictures[3]), Read("gsx/stage_type.png", stage_type::kCardPictures[0]),
    Read("gsx/stage_type.png", stage_type::kCardPictures[1]), Read("gsx/stage_type.png", stage_type::kCardPictures[2]),
    Read("gsx/stage_type.png", stage_type::kCardPictures[3]),
};

}  // namespace uiart
