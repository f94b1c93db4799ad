// Named rectangles of the interface sheets. The game draws from them and the
// picture generator paints into them, so each rectangle is written once.
#pragma once

struct SheetRect {
  int x, y, w, h;
};

// A run of `count` equal pictures, each stepX pixels right of and stepY
// pixels below the one before: picture i is At(i).
struct SheetStrip {
  int x, y, w, h, count, stepX, stepY = 0;
  constexpr SheetRect At(int i) const { return {x + stepX * i, y + stepY * i, w, h}; }
};

// "gsx/ui1.png", the interface sheet.
namespace ui1 {
inline constexpr SheetRect kPausePanel{0, 275, 195, 185};
// The editor's menu: its panel and its seven entries, 30 pixels apart.
inline constexpr SheetRect kEditorMenuPanel{0, 0, 190, 270};
inline constexpr SheetRect kEditorMenuEntries{405, 368, 166, 210};
// The panel of the editor's yes-or-no dialogs, their two questions (save
// under this name, quit the editor) and their two answers.
inline constexpr SheetRect kDialogPanel{404, 0, 256, 185};
inline constexpr SheetRect kSaveQuestion{438, 201, 210, 35};
inline constexpr SheetRect kQuitQuestion{589, 365, 203, 38};
inline constexpr SheetRect kYes{438, 233, 60, 35};
inline constexpr SheetRect kNo{438, 266, 60, 35};
// The grid page's hints of what the variant key switches, 150 x 20 each, one
// under the other. The first column: looks, jump heights, reaches, the
// spikes' side, then the caption of the count remaining. The second: drip
// kinds (a wider hint), facing, flight, flow, blinking, lamp colours, sizes,
// characters (a pixel taller).
inline constexpr SheetStrip kHints{200, 0, 150, 20, 5, 0, 20};
inline constexpr SheetRect kRemaining = kHints.At(4);
inline constexpr SheetStrip kMoreHints{597, 426, 150, 20, 8, 0, 20};
inline constexpr SheetRect kDripKindHint{597, 426, 180, 20};
inline constexpr SheetRect kCharacterHint{597, 566, 150, 21};
// The panel of the user stage slot menu.
inline constexpr SheetRect kSlotMenuPanel{200, 348, 197, 253};
// Small digits 0..9, side by side.
constexpr SheetRect SmallDigit(int d) { return {209 + 6 * d, 104, 6, 12}; }
// The settings page's darkness words: both, then "on" and "off" each alone
// at its place in both.
inline constexpr SheetRect kDarknessWords{205, 222, 120, 28};
inline constexpr SheetRect kDarknessOn{205, 222, 50, 28};
inline constexpr SheetRect kDarknessOff{255, 222, 60, 28};
// The settings page's row labels: time, darkness, world, cancel, confirm.
inline constexpr SheetRect kSettingsLabels[5] = {
    {205, 132, 97, 28}, {205, 162, 97, 28}, {205, 192, 97, 28}, {205, 252, 97, 28}, {205, 282, 97, 28}};
}  // namespace ui1

// "gsx/ef.png", the general sheet.
namespace ef {
// The pause menu's three entries in two columns (the editor's test play, and
// every other play), each normal and lit under the cursor.
inline constexpr int kPauseColumnEditor = 540;
inline constexpr int kPauseColumnPlay = 665;
inline constexpr int kPauseEntryY[3] = {423, 475, 526};
inline constexpr int kPauseLitY[3] = {246, 298, 349};
constexpr SheetRect PauseEntry(bool editor, int entry, bool lit) {
  return {editor ? kPauseColumnEditor : kPauseColumnPlay,
          lit ? kPauseLitY[entry] : kPauseEntryY[entry], 115, 54};
}
// The barrier bubble round an invincible player and the halo behind the
// heroine's magic and broom.
inline constexpr SheetRect kBarrier{7, 8, 66, 66};
inline constexpr SheetRect kHalo{112, 100, 103, 103};
// The three muzzle flashes of plisket's rapid fire.
inline constexpr SheetStrip kMuzzle{297, 402, 50, 50, 3, 50};
// The magic shot's three frames, one under the other, its head 125 pixels
// in and 40 down.
inline constexpr SheetStrip kMagicShot{620, 0, 180, 80, 3, 0, 80};
// The great knight's shock wave: three frames 70 wide, 68 apart.
inline constexpr SheetStrip kShockWave{0, 385, 70, 108, 3, 68};
// The wizard's fireball: three frames.
inline constexpr SheetStrip kFireball{288, 550, 50, 50, 3, 50};
// The captions of every key taken and of every coin taken.
inline constexpr SheetRect kKeysCaption{13, 542, 94, 32};
inline constexpr SheetRect kCoinsCaption{11, 509, 94, 32};
// The headings of the user stage, options and key configuration pages.
inline constexpr SheetRect kUserStagesHeading{252, 141, 242, 56};
inline constexpr SheetRect kOptionsHeading{252, 203, 104, 49};
inline constexpr SheetRect kKeysHeading{255, 264, 145, 49};
// The maker's logo and the title screen's credit line.
inline constexpr SheetRect kMakerLogo{241, 20, 382, 70};
inline constexpr SheetRect kCredit{283, 506, 182, 29};
// The caption shown while a retry loads.
inline constexpr SheetRect kRetryCaption{291, 335, 188, 46};
// The three falling petals.
inline constexpr SheetRect kPetals[3] = {{131, 21, 28, 26}, {131, 46, 28, 26}, {131, 72, 28, 26}};
}  // namespace ef

// "gsx/num.png": digits in four styles, and the HUD icons.
namespace num {
constexpr SheetRect Digit(int d, int style) { return {9 * d, 11 * style, 9, 11}; }
inline constexpr SheetRect kClockIcon{0, 44, 9, 11};
inline constexpr SheetRect kCoinIcon{9, 44, 9, 11};
}  // namespace num

// "gsx/name.png": the name glyphs, 26 x 26 each; glyphs 0..25 lie on the row
// at y 574, glyphs 26 and above on the row at y 548. Glyphs 26..35 are the
// digits 0..9, 0..37 can be typed, 39..42 are the keyboard bars' words and
// 43, 44 the settings page's arrows.
namespace names {
inline constexpr int kGlyphSize = 26;
// The panel under the name being typed.
inline constexpr SheetRect kNamePanel{0, 488, 405, 58};
// The save screen's keyboard: the frames of the 19 keys of a row, plain and
// lit, and the bar of the two words under the keys, plain and lit.
inline constexpr SheetStrip kKeys{21, 23, 40, 39, 19, 40};
inline constexpr SheetStrip kKeysLit{21, 232, 40, 39, 19, 40};
inline constexpr SheetRect kBar{0, 140, 800, 60};
inline constexpr SheetRect kBarLit{0, 349, 800, 60};
// Digit d is glyph 26 + d.
constexpr SheetRect Digit(int d) { return {kGlyphSize * d, 548, kGlyphSize, kGlyphSize}; }
constexpr SheetRect Glyph(int g) {
  return g < 26 ? SheetRect{kGlyphSize * g, 574, kGlyphSize, kGlyphSize} : Digit(g - 26);
}
inline constexpr SheetRect kLeftArrow = Glyph(43);
inline constexpr SheetRect kRightArrow = Glyph(44);
// The stage card's lettering: words cut into glyph cells at the pitch the
// card draws them, each cell with the screen x it is drawn at on its line.
// The colon ends the words of every line; the stage line ends in a diamond,
// the key line in a count word, and a times sign stands before the lives.
struct CardGlyph {
  SheetRect src;
  int x;
};
constexpr CardGlyph Card(int g, int x) { return {Glyph(g), x}; }
inline constexpr CardGlyph kCardColon = Card(48, 360);
inline constexpr CardGlyph kCardStageWords[] = {Card(45, 300), Card(46, 318), Card(47, 336), kCardColon};
inline constexpr CardGlyph kCardStageTail = Card(49, 440);
// The time line's four cells lie on the letters' row, right of the letters.
inline constexpr CardGlyph kCardTimeWords[] = {{{676, 574, kGlyphSize, kGlyphSize}, 270},
                                               {{702, 574, kGlyphSize, kGlyphSize}, 290},
                                               {{728, 574, kGlyphSize, kGlyphSize}, 310},
                                               {{754, 574, kGlyphSize, kGlyphSize}, 330},
                                               kCardColon};
inline constexpr CardGlyph kCardKeyWords[] = {Card(51, 270), Card(52, 290), Card(53, 310), Card(54, 330),
                                              kCardColon};
inline constexpr CardGlyph kCardKeyTail = Card(55, 440);
inline constexpr CardGlyph kCardLivesWord = Card(50, 380);
}  // namespace names

// "gsx/stage_type.png": the heading and the four scroll type pictures, each
// drawn at the place it is cut from.
namespace stage_type {
inline constexpr SheetRect kHeading{0, 0, 225, 58};
inline constexpr SheetRect kPictures[4] = {
    {117, 71, 230, 178}, {450, 71, 225, 178}, {117, 293, 225, 178}, {450, 293, 225, 178}};
// The stage card's crops of the four pictures, a few pixels inside them.
inline constexpr SheetRect kCardPictures[4] = {
    {120, 75, 225, 175}, {454, 75, 225, 175}, {120, 300, 225, 175}, {454, 300, 225, 175}};
// The four type names in "gsx/font3.png" (plain) and "gsx/font4.png" (lit),
// drawn at the place they are cut from.
inline constexpr SheetRect kNames[4] = {
    {183, 234, 130, 53}, {505, 234, 130, 53}, {183, 458, 130, 53}, {505, 458, 130, 53}};
// Where the back button goes on the page.
inline constexpr SheetRect kBackAt{370, 515, 75, 51};
}  // namespace stage_type

// "gsx/font1.png" and "gsx/font2.png" share one layout.
namespace font12 {
// The title menu: its six entries, 45 pixels apart, drawn together at the
// place they are cut from (plain, font1), and each entry alone (lit, font2).
inline constexpr SheetRect kTitleMenu{0, 270, 280, 330};
inline constexpr SheetStrip kTitleEntries{55, 285, 195, 50, 6, 0, 45};
// The stage type page's back button: lit in font1, plain in font2. It sits
// clear of the slot menu's entries, which fill x 56..379 of rows 54..262.
inline constexpr SheetRect kBackButton{420, 60, 75, 51};
// The user stage slot menu's four entries, 52 pixels apart: plain in font1
// and lit in font2 at x 56, and unavailable (font1) at x 240.
inline constexpr SheetStrip kSlotEntries{56, 54, 139, 52, 4, 0, 52};
inline constexpr SheetStrip kSlotEntriesUnavailable{240, 54, 139, 52, 4, 0, 52};
// The contest pages' back word, the slot menu's last entry: lit in font1,
// plain in font2.
inline constexpr SheetRect kBackWord = kSlotEntries.At(3);
// The mark of a stage cleared with every coin (font1).
inline constexpr SheetRect kAllCoinsMark{289, 282, 53, 48};
// Large digits 0..9, side by side; the title menu cuts them at a pitch of
// 25.5 pixels instead, so each digit is drawn where both cuts hold it.
constexpr SheetRect BigDigit(int d) { return {376 + 25 * d, 551, 25, 35}; }
constexpr SheetRect HalfPitchDigit(int d) { return {376 + 25 * d + d / 2, 551, 25, 35}; }
}  // namespace font12

// "gsx/title3.png": the title logo, and the portraits of ferlin, hostri,
// dunva and plisket on the character page.
namespace title3 {
inline constexpr SheetRect kLogo{0, 0, 480, 300};
inline constexpr SheetRect kPortraits[4] = {
    {0, 410, 114, 182}, {114, 410, 130, 182}, {251, 437, 115, 152}, {377, 410, 127, 180}};
}  // namespace title3

// "gsx/all_01.png", the options page.
namespace all01 {
// The six row labels (music, sound, window mode, keys, effects, back), 53
// pixels apart, plain at x 20 and lit at x 336. The character page uses the
// back label too.
constexpr SheetRect Label(int row, bool lit) { return {lit ? 336 : 20, 14 + 53 * row, 318, 53}; }
// The volume's two arrows, lit.
inline constexpr SheetRect kArrowLeft{336, 320, 57, 53};
inline constexpr SheetRect kArrowRight{336, 371, 57, 53};
// The window modes: both words dim, both lit, and each word alone; the
// full-screen word lies kFullScreenDx right of the window word.
inline constexpr int kFullScreenDx = 128;
inline constexpr SheetRect kWindowModes{20, 491, 318, 53};
inline constexpr SheetRect kWindowModesLit{336, 491, 318, 53};
constexpr SheetRect WindowMode(bool full) { return {20 + (full ? kFullScreenDx : 0), 544, 115, 53}; }
// The three effect levels: dim, chosen and lit.
inline constexpr SheetStrip kEffectLevels{20, 597, 70, 53, 3, 60};
inline constexpr SheetStrip kEffectLevelsChosen{20, 650, 70, 53, 3, 60};
inline constexpr SheetStrip kEffectLevelsLit{336, 438, 70, 53, 3, 60};
// The note beside the window mode, and the note on each effect level.
inline constexpr SheetRect kWindowNote{344, 540, 250, 36};
inline constexpr SheetStrip kEffectNotes{344, 574, 360, 32, 3, 0, 32};
}  // namespace all01

// "gsx/01.png", the key configuration page.
namespace keys01 {
// The labels, 226 x 53 and 52 apart: the five action labels (the last one,
// "unused", for actions 5..8), confirm and cancel; plain at x 117, lit at
// x 341. Below them the field after a button's number, plain and lit.
constexpr SheetRect Label(int k, bool lit) { return {lit ? 341 : 117, 16 + 52 * k, 226, 53}; }
inline constexpr int kUnusedLabel = 4, kConfirmLabel = 5, kCancelLabel = 6;
constexpr SheetRect Field(bool lit) { return {lit ? 341 : 117, 384, 226, 53}; }
}  // namespace keys01

// "gsx/etc1.png", the captions of play.
namespace etc1 {
inline constexpr SheetRect kTimeUp{114, 304, 171, 52};
inline constexpr SheetRect kGameOver{18, 374, 300, 55};
// The padlock on a world not yet open, and the six world icons.
inline constexpr SheetRect kPadlock{18, 242, 29, 37};
inline constexpr SheetStrip kWorldIcons{0, 535, 70, 65, 6, 70};
// The stage card map's legend words.
inline constexpr SheetRect kStartWord{24, 291, 57, 24};
inline constexpr SheetRect kGoalWord{24, 336, 57, 24};
// The adviser's message box, and the caption of a run's result.
inline constexpr SheetRect kAdviceBox{0, 0, 800, 215};
inline constexpr SheetRect kResultCaption{347, 278, 321, 66};
// The best times table's rank marks I, II and III.
inline constexpr SheetStrip kRankMarks{719, 80, 60, 34, 3, 0, 41};
// The five frames of the flash of a burst, ever wider rings.
inline constexpr SheetStrip kBurstFlash{0, 445, 90, 90, 5, 90};
}  // namespace etc1

// "gsx/cursor.png": the editor's range labels beside conveyors, moving
// platforms and trampolines (one per look), and the circlers' paths.
namespace cursor {
inline constexpr SheetRect kConveyorRight{139, 369, 47, 26};
inline constexpr SheetRect kConveyorLeft{139, 393, 47, 30};
inline constexpr SheetRect kVerticalReach[3] = {{18, 183, 24, 319}, {41, 183, 24, 319}, {64, 183, 24, 319}};
inline constexpr SheetRect kHorizontalReach[3] = {{132, 234, 320, 26}, {132, 259, 320, 26}, {132, 284, 320, 26}};
inline constexpr SheetRect kTrampolineHeight[3] = {{232, 327, 49, 142}, {283, 327, 49, 142}, {345, 327, 60, 142}};
inline constexpr SheetRect kCirclerLoop{27, 34, 164, 153};
inline constexpr SheetRect kCirclerEight{201, 39, 246, 148};
// The character page's heading.
inline constexpr SheetRect kCharacterSelectHeading{484, 547, 290, 50};
// The digits of the run times, 12 x 23 and 14 apart, in a dark and a light
// set, each with its colon.
struct DigitSet {
  SheetStrip digits;
  SheetRect colon;
};
inline constexpr DigitSet kDarkDigits{{0, 537, 12, 23, 10, 14}, {143, 537, 12, 23}};
inline constexpr DigitSet kLightDigits{{168, 537, 12, 23, 10, 14}, {311, 537, 12, 23}};
// The best times table's icons of the heroine, ferlin, hostri, dunva and
// plisket, and of an empty entry.
inline constexpr SheetRect kCharacterIcons[5] = {
    {710, 225, 71, 35}, {710, 262, 71, 35}, {710, 299, 71, 35}, {710, 373, 90, 35}, {710, 410, 90, 35}};
inline constexpr SheetRect kEmptyIcon{710, 336, 71, 35};
}  // namespace cursor

// "gsx/user.png", the user stage and contest pages.
namespace user_pages {
// The plate under a lit back word, and the contest word of the group panels
// and the contest list's heading.
inline constexpr SheetRect kBackPlate{467, 97, 173, 44};
inline constexpr SheetRect kContestWord{658, 202, 108, 44};
// The contest heading, a group's panel, a stage's panel, the hint strip, and
// the two page indicators (first page, second page).
inline constexpr SheetRect kHeading{0, 0, 210, 50};
inline constexpr SheetRect kGroupPanel{6, 54, 202, 129};
inline constexpr SheetRect kStagePanel{3, 194, 301, 58};
inline constexpr SheetRect kHint{109, 388, 549, 47};
inline constexpr SheetStrip kPageIndicators{470, 12, 162, 30, 2, 0, 30};
// Each contest group's label, by group, right-aligned so that it meets the
// contest word drawn after it.
inline constexpr SheetRect kGroupLabels[4] = {
    {658, 159, 108, 44}, {658, 64, 108, 45}, {658, 112, 108, 45}, {658, 14, 108, 44}};
// The contest list's info frames: the usual one and the tall one.
inline constexpr SheetRect kInfoFrame{40, 270, 719, 112};
inline constexpr SheetRect kTallInfoFrame{40, 436, 719, 163};
}  // namespace user_pages

// "gsx/tr_all_01.png" and "gsx/tr_all_04.png": a lamp's glow and the round
// light of lamps and of the player in a dark stage.
namespace lights {
inline constexpr SheetRect kLampGlow{579, 44, 61, 60};
inline constexpr SheetRect kRoundLight{367, 13, 310, 317};
}  // namespace lights

// "gsx/ch02.png": the goal door shut and open, the start marker of each
// character, and the bonus key.
namespace ch02 {
inline constexpr SheetRect kClosedDoor{20, 0, 40, 60};
inline constexpr SheetRect kOpenDoor{60, 0, 40, 60};
inline constexpr SheetRect kStartMarkers[5] = {
    {100, 0, 30, 50}, {130, 0, 30, 50}, {160, 0, 30, 50}, {190, 0, 30, 50}, {220, 0, 30, 56}};
inline constexpr SheetRect kBonusKey{0, 40, 20, 20};
}  // namespace ch02

// "gsx/sou.png": the hanging and the standing lamp, and the four clouds.
namespace sou {
inline constexpr SheetRect kHangingLamp{0, 0, 20, 20};
inline constexpr SheetRect kStandingLamp{0, 20, 20, 20};
inline constexpr SheetRect kClouds[4] = {
    {28, 89, 109, 40}, {13, 142, 167, 72}, {12, 222, 182, 33}, {6, 268, 286, 41}};
}  // namespace sou

// "gsx/02.png": the meadow's tall tree, the whole sheet.
namespace gsx02 {
inline constexpr SheetRect kTallTree{0, 0, 100, 1250};
}  // namespace gsx02

// "gsx/1up.png": the extra-life icons of hostri, dunva and plisket.
namespace life_icons {
inline constexpr SheetStrip kIcons{0, 0, 20, 20, 3, 20};
}  // namespace life_icons

// "gsx/hostri1.png": hostri's portrait, beside the strip of her eyes.
namespace hostri1 {
inline constexpr SheetRect kPortrait{0, 0, 435, 610};
// Her eyes from open to shut, and her four mouths, each one under the other.
inline constexpr SheetStrip kEyes{520, 0, 280, 280, 5, 0, 280};
inline constexpr SheetStrip kMouths{498, 0, 22, 16, 4, 0, 16};
}  // namespace hostri1

// "gsx/quenla1.png": the heroine's portrait, the whole sheet.
namespace quenla1 {
inline constexpr SheetRect kPortrait{0, 0, 600, 800};
}  // namespace quenla1
