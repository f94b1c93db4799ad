// The stage record and the meaning of every cell code: facts about stages that
// need no game state, shared by the game and the stage tools.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int kGridColumns = 80;
constexpr int kGridRows = 60;
constexpr int kGridCells = kGridColumns * kGridRows;  // 4800
constexpr int kCellSize = 20;                          // pixels per cell side
constexpr int kStageFileSize = 4880;                   // a user stage file, the whole record
constexpr int kStageFileUsed = 4806;                   // grid and the interpreted trailer bytes
constexpr int kStageNameLength = 15;

// Trailer byte offsets.
constexpr int kOffsetStageType = 4800;
constexpr int kOffsetTimeHundreds = 4801;
constexpr int kOffsetTimeTens = 4802;
constexpr int kOffsetTimeUnits = 4803;
constexpr int kOffsetDarkness = 4804;
constexpr int kOffsetWorldSet = 4805;
constexpr int kOffsetReserved1 = 4806;
constexpr int kOffsetName = 4815;
constexpr int kOffsetReserved2 = 4830;
constexpr uint8_t kNoGlyph = 99;
constexpr int kLastNameGlyph = 44;  // glyphs 0..44 exist in the name glyph table

// One stage, byte for byte as it is stored: 4800 cell codes in row order
// (cell (x, y) is StageGrid[y * 80 + x]) followed by the trailer.
struct StageFile {
  uint8_t StageGrid[kGridCells];
  uint8_t stageType;     // 1 single screen, 2 horizontal, 3 vertical, 4 both
  uint8_t timeHundreds;
  uint8_t timeTens;
  uint8_t timeUnits;
  uint8_t darkness;      // 0 none, 1, 2, other values solid black
  uint8_t worldSet;      // 1..6
  uint8_t reserved1[9];  // kept as they are
  uint8_t name[kStageNameLength];  // name glyph indexes, 99 = no glyph
  uint8_t reserved2[50];           // kept as they are
};
static_assert(sizeof(StageFile) == kStageFileSize);
static_assert(offsetof(StageFile, stageType) == kOffsetStageType);
static_assert(offsetof(StageFile, timeHundreds) == kOffsetTimeHundreds);
static_assert(offsetof(StageFile, timeTens) == kOffsetTimeTens);
static_assert(offsetof(StageFile, timeUnits) == kOffsetTimeUnits);
static_assert(offsetof(StageFile, darkness) == kOffsetDarkness);
static_assert(offsetof(StageFile, worldSet) == kOffsetWorldSet);
static_assert(offsetof(StageFile, reserved1) == kOffsetReserved1);
static_assert(offsetof(StageFile, name) == kOffsetName);
static_assert(offsetof(StageFile, reserved2) == kOffsetReserved2);
static_assert(kOffsetReserved1 == kStageFileUsed);
constexpr int kReserved1Length = sizeof(StageFile::reserved1);
constexpr int kReserved2Length = sizeof(StageFile::reserved2);

// Stage types (trailer byte stageType).
constexpr int kStageSingleScreen = 1;
constexpr int kStageHorizontal = 2;
constexpr int kStageVertical = 3;
constexpr int kStageBothWays = 4;

// The time limit in seconds from the three trailer digits.
constexpr int TimeFromDigits(int hundreds, int tens, int units) {
  return (hundreds * 10 + tens) * 10 + units;
}

// ---- Cell codes ----------------------------------------------------------------

// A run of cell codes first..last that share one meaning; Index is a code's
// place in the run (its look, its force, its leg length ...).
struct CodeRange {
  int first, last;
  constexpr bool Has(int code) const { return code >= first && code <= last; }
  constexpr int Index(int code) const { return code - first; }
};
// A range of one code.
constexpr CodeRange Only(int code) { return {code, code}; }

constexpr int kCodeEmpty = 0;
// Blocks, hazards and gimmicks (placed objects, mostly solid).
constexpr CodeRange kWideStrip{1, 3};
constexpr CodeRange kHalfStrip{4, 6};
constexpr CodeRange kTallWall{7, 9};
constexpr CodeRange kHalfWall{10, 12};
constexpr int kCodeSpikesLeft = 13;
constexpr int kCodeSpikesRight = 14;
constexpr CodeRange kSpareSolid1{15, 19};
constexpr CodeRange kHeadButtBreak{20, 22};  // break kind 1; only 20 has a picture
constexpr CodeRange kShotBreak{23, 25};      // break kind 2; only 23 has a picture
constexpr int kCodeHeadButtBlock = 20;
constexpr int kCodeShotBlock = 23;
constexpr int kCodeMonsterBlock = 26;
constexpr CodeRange kBlinkingBlock{27, 29};
constexpr CodeRange kBlock20x20{30, 32};
constexpr CodeRange kBlock20x40{33, 35};
constexpr CodeRange kBlock20x60{36, 38};
constexpr CodeRange kBlock40x40{39, 41};
constexpr int kCodeSpikesTop = 42;
constexpr int kCodeSpikesBelow = 43;
constexpr int kCodeHiddenSolid = 44;
constexpr CodeRange kSpareSolid2{45, 47};
constexpr CodeRange kConveyorRight{48, 50};
constexpr CodeRange kConveyorLeft{51, 53};
constexpr CodeRange kConveyor{48, 53};
constexpr CodeRange kVerticalPlatform{54, 56};
constexpr CodeRange kHorizontalPlatform{57, 59};
constexpr CodeRange kMovingPlatform{54, 59};
constexpr CodeRange kCrumblingSmall{60, 62};
constexpr CodeRange kCrumblingWide{63, 65};
constexpr CodeRange kCrumbling{60, 65};
constexpr CodeRange kBlock40x20{66, 68};
constexpr int kCodeSpareSolid3 = 69;
constexpr CodeRange kTrampoline{70, 72};
constexpr CodeRange kIceSmall{73, 75};
constexpr CodeRange kIceWide{76, 78};
constexpr CodeRange kIce{73, 78};
constexpr int kCodeLadder = 79;  // the first code that is not solid
// Items, keys and doors (placed objects, not solid).
constexpr int kCodeExtraLife = 80;
constexpr int kCodeHourglass = 81;
constexpr int kCodeInvincibility = 82;
constexpr int kCodeEnemyFreeze = 83;
constexpr int kCodeEnemyShotBlock = 84;
constexpr int kCodeMagic = 85;  // the heroine only
constexpr int kCodeCoin = 86;
constexpr int kCodeBroom = 87;  // the heroine only
constexpr CodeRange kSpareItem{88, 96};
constexpr int kCodeStart = 97;  // the heroine's start cell
constexpr int kCodeKey = 98;
constexpr int kCodeGoal = 99;
constexpr int kCodeClosedDoor = 100;
constexpr CodeRange kObjectCodes{1, 100};  // every code that becomes a StageObject
// Enemies: kind = code - kEnemyKindBase.
constexpr CodeRange kEnemyCodes{101, 200};
constexpr int kEnemyKindBase = 100;
constexpr int EnemyCode(int kind) { return kEnemyKindBase + kind; }
constexpr CodeRange kEditorEnemies{101, 149};
constexpr int kCodeEnemyKey = 150;
// Start cells other than the heroine's.
constexpr CodeRange kCharacterStart{170, 173};  // ferlin, hostri, dunva, plisket
constexpr CodeRange kNamelessStart{174, 180};   // the current character keeps playing
constexpr CodeRange kOtherStarts{170, 180};
// Moving objects (codes above 200), placed at world pixels.
constexpr CodeRange kMovingObjectCodes{201, 255};
constexpr CodeRange kLamp{204, 209};
constexpr CodeRange kCloud{210, 213};

// The five characters, as start cells and CurrentCharacter name them.
enum Character : int { kHeroine = 0, kFerlin = 1, kHostri = 2, kDunva = 3, kPlisket = 4 };
constexpr int kCharacterCount = 5;

// Player start cells: the heroine's and 170..180.
constexpr bool IsStartCode(int code) { return code == kCodeStart || kOtherStarts.Has(code); }
// The character a start cell chooses, or -1 for 174..180, which name none.
constexpr int StartCharacter(int code) {
  if (code == kCodeStart) return kHeroine;
  if (kCharacterStart.Has(code)) return kFerlin + kCharacterStart.Index(code);
  return -1;
}
// The start cell that chooses `character` 0..4.
constexpr int StartCodeOf(int character) {
  return character == kHeroine ? kCodeStart : kCharacterStart.first + (character - kFerlin);
}

// What the loader makes of a cell code.
enum class CellKind { Empty, Start, Object, Enemy, MovingObject };

struct CellSize {
  int16_t width, height;
};

// Every cell code 0..255 in order: what the loader makes of it, the size of
// the placed object's box (0 x 0 for spares, items, keys and doors) and a
// short description (the stage compiler prints it).
struct CellCodeInfo {
  CodeRange codes;
  CellKind kind;
  CellSize size;
  const char* text;
};
constexpr CellCodeInfo kCellCodes[] = {
    {Only(kCodeEmpty), CellKind::Empty, {0, 0}, "empty"},
    {kWideStrip, CellKind::Object, {800, 20}, "wide strip 800x20"},
    {kHalfStrip, CellKind::Object, {400, 20}, "half strip 400x20"},
    {kTallWall, CellKind::Object, {20, 600}, "tall wall 20x600"},
    {kHalfWall, CellKind::Object, {20, 300}, "half wall 20x300"},
    {Only(kCodeSpikesLeft), CellKind::Object, {20, 20}, "block, spikes on its left"},
    {Only(kCodeSpikesRight), CellKind::Object, {20, 20}, "block, spikes on its right"},
    {kSpareSolid1, CellKind::Object, {0, 0}, "spare, solid, no size"},
    {Only(kCodeHeadButtBlock), CellKind::Object, {20, 20}, "block a head-butt breaks"},
    {{kCodeHeadButtBlock + 1, kHeadButtBreak.last}, CellKind::Object, {20, 20}, "head-butt break, no picture"},
    {Only(kCodeShotBlock), CellKind::Object, {20, 20}, "block shots break"},
    {{kCodeShotBlock + 1, kShotBreak.last}, CellKind::Object, {20, 20}, "shot break, no picture"},
    {Only(kCodeMonsterBlock), CellKind::Object, {20, 20}, "block monsters break"},
    {kBlinkingBlock, CellKind::Object, {20, 20}, "blinking block"},
    {kBlock20x20, CellKind::Object, {20, 20}, "block 20x20"},
    {kBlock20x40, CellKind::Object, {20, 40}, "block 20x40"},
    {kBlock20x60, CellKind::Object, {20, 60}, "block 20x60"},
    {kBlock40x40, CellKind::Object, {40, 40}, "block 40x40"},
    {Only(kCodeSpikesTop), CellKind::Object, {20, 20}, "block, spikes on top"},
    {Only(kCodeSpikesBelow), CellKind::Object, {20, 20}, "block, spikes below"},
    {Only(kCodeHiddenSolid), CellKind::Object, {20, 20}, "solid 20x20, no picture"},
    {kSpareSolid2, CellKind::Object, {0, 0}, "spare, solid, no size"},
    {kConveyorRight, CellKind::Object, {40, 20}, "conveyor 40x20 carrying right"},
    {kConveyorLeft, CellKind::Object, {40, 20}, "conveyor 40x20 carrying left"},
    {kVerticalPlatform, CellKind::Object, {40, 20}, "vertical moving platform 40x20"},
    {kHorizontalPlatform, CellKind::Object, {40, 20}, "horizontal moving platform 40x20"},
    {kCrumblingSmall, CellKind::Object, {20, 20}, "crumbling block 20x20"},
    {kCrumblingWide, CellKind::Object, {40, 20}, "crumbling block 40x20"},
    {kBlock40x20, CellKind::Object, {40, 20}, "block 40x20"},
    {Only(kCodeSpareSolid3), CellKind::Object, {0, 0}, "spare, solid, no size"},
    {kTrampoline, CellKind::Object, {40, 20}, "trampoline 40x20"},
    {kIceSmall, CellKind::Object, {20, 20}, "ice 20x20"},
    {kIceWide, CellKind::Object, {40, 20}, "ice 40x20"},
    {Only(kCodeLadder), CellKind::Object, {20, 20}, "ladder"},
    {Only(kCodeExtraLife), CellKind::Object, {0, 0}, "extra life"},
    {Only(kCodeHourglass), CellKind::Object, {0, 0}, "hourglass"},
    {Only(kCodeInvincibility), CellKind::Object, {0, 0}, "invincibility"},
    {Only(kCodeEnemyFreeze), CellKind::Object, {0, 0}, "enemies stand still"},
    {Only(kCodeEnemyShotBlock), CellKind::Object, {0, 0}, "enemies hold their shots"},
    {Only(kCodeMagic), CellKind::Object, {0, 0}, "magic (heroine only)"},
    {Only(kCodeCoin), CellKind::Object, {0, 0}, "coin"},
    {Only(kCodeBroom), CellKind::Object, {0, 0}, "broom (heroine only)"},
    {kSpareItem, CellKind::Object, {0, 0}, "spare item code"},
    {Only(kCodeStart), CellKind::Start, {0, 0}, "start: the heroine"},
    {Only(kCodeKey), CellKind::Object, {0, 0}, "key"},
    {Only(kCodeGoal), CellKind::Object, {0, 0}, "goal door"},
    {Only(kCodeClosedDoor), CellKind::Object, {0, 0}, "door that never opens"},
    {kEditorEnemies, CellKind::Enemy, {0, 0}, "enemy"},
    {Only(kCodeEnemyKey), CellKind::Enemy, {0, 0}, "enemy table key"},
    {{151, 169}, CellKind::Enemy, {0, 0}, "enemy"},
    {Only(StartCodeOf(kFerlin)), CellKind::Start, {0, 0}, "start: ferlin"},
    {Only(StartCodeOf(kHostri)), CellKind::Start, {0, 0}, "start: hostri"},
    {Only(StartCodeOf(kDunva)), CellKind::Start, {0, 0}, "start: dunva"},
    {Only(StartCodeOf(kPlisket)), CellKind::Start, {0, 0}, "start: plisket"},
    {kNamelessStart, CellKind::Start, {0, 0}, "start, no character"},
    {{181, 200}, CellKind::Enemy, {0, 0}, "enemy"},
    {{201, 203}, CellKind::MovingObject, {0, 0}, "moving object"},
    {kLamp, CellKind::MovingObject, {0, 0}, "lamp"},
    {kCloud, CellKind::MovingObject, {0, 0}, "cloud"},
    {{214, 255}, CellKind::MovingObject, {0, 0}, "moving object"},
};

// The table's entry for a code 0..255 (codes outside it get the "empty" entry).
constexpr const CellCodeInfo& CellCodeInfoOf(int code) {
  for (const CellCodeInfo& info : kCellCodes) {
    if (info.codes.Has(code)) return info;
  }
  return kCellCodes[0];
}

// The table covers 0..255 in order, without gaps, and agrees with the named
// codes and ranges above.
consteval bool CellCodeTableIsWhole() {
  int next = 0;
  for (const CellCodeInfo& info : kCellCodes) {
    if (info.codes.first != next || info.codes.last < info.codes.first) return false;
    next = info.codes.last + 1;
  }
  if (next != 256) return false;
  for (int code = 0; code < 256; ++code) {
    const CellKind kind = CellCodeInfoOf(code).kind;
    const CellKind expected = code == kCodeEmpty        ? CellKind::Empty
                              : IsStartCode(code)        ? CellKind::Start
                              : kObjectCodes.Has(code)   ? CellKind::Object
                              : kEnemyCodes.Has(code)    ? CellKind::Enemy
                                                         : CellKind::MovingObject;
    if (kind != expected || (expected == CellKind::MovingObject && !kMovingObjectCodes.Has(code))) {
      return false;
    }
  }
  return true;
}
static_assert(CellCodeTableIsWhole());

constexpr CellKind KindOfCell(int code) { return CellCodeInfoOf(code).kind; }

// Width and height of a placed object's box, by code.
constexpr CellSize SizeOfCode(int code) { return CellCodeInfoOf(code).size; }

// 1 for blocks a head-butt breaks, 2 for blocks shots break, else 0.
constexpr int BreakKindOfCode(int code) {
  if (kHeadButtBreak.Has(code)) return 1;
  if (kShotBreak.Has(code)) return 2;
  return 0;
}

// Editor categories and how many cells of each a user stage may hold.
enum class CodeCategory { None, Blocks, Items, Enemies, Start, Goal };
constexpr CodeCategory CategoryOfCode(int code) {
  if (code == kCodeEmpty) return CodeCategory::None;
  if (code < kCodeExtraLife || code > kEnemyCodes.last) return CodeCategory::Blocks;
  if (IsStartCode(code)) return CodeCategory::Start;
  if (code == kCodeGoal) return CodeCategory::Goal;
  if (code < kCodeStart || code == kCodeKey) return CodeCategory::Items;
  if (kEditorEnemies.Has(code)) return CodeCategory::Enemies;
  return CodeCategory::None;
}
constexpr int CategoryLimit(CodeCategory category) {
  switch (category) {
    case CodeCategory::Blocks: return 2000;
    case CodeCategory::Items: return 20;
    case CodeCategory::Enemies: return 40;
    case CodeCategory::Start: return 1;
    case CodeCategory::Goal: return 1;
    case CodeCategory::None: return 0;
  }
  return 0;
}

// The stage number a stage of world set 1..6 is played under (1, 11, ... 51);
// 0 for any other value, which each caller handles in its own way.
constexpr int WorldFirstStage(int worldSet) {
  return worldSet >= 1 && worldSet <= 6 ? (worldSet - 1) * 10 + 1 : 0;
}

// A stored name byte as a glyph index: 0..44, or 99 (no glyph) for 99 and any
// byte that names no glyph.
constexpr uint8_t StageNameGlyph(uint8_t stored) {
  return stored <= kLastNameGlyph ? stored : kNoGlyph;
}
