// Where each picture lies on the five character sheets. The game draws the
// player, its shots and the story scenes from these places and the picture
// generator paints into them, so each place is written once. Which picture
// shows at which moment stays with the code that draws it.
#pragma once

#include "assets/sheet_rects.h"

namespace player_sheet {

// The heroine ("gsx/m01.png"), ferlin and hostri: 30 x 50 body pictures in
// the two top rows, 80 x 80 attack and miss pictures below.
namespace small {
inline constexpr int kSheetW = 800, kSheetH = 600;
inline constexpr int kBodyW = 30, kBodyH = 50;
inline constexpr int kCell = 80;

// Row 0: the goal and waiting loop, the magic shot, the standing loops
// (breathing, a blink, a yawn), rising and falling.
inline constexpr SheetStrip kCheer{0, 0, kBodyW, kBodyH, 3, kBodyW};
inline constexpr SheetStrip kMagic{90, 0, kBodyW, kBodyH, 3, kBodyW};
inline constexpr SheetStrip kStand{180, 0, kBodyW, kBodyH, 5, kBodyW};
inline constexpr SheetRect kRise{330, 0, kBodyW, kBodyH};
inline constexpr SheetStrip kFall{360, 0, kBodyW, kBodyH, 3, kBodyW};
// Walking away, seen from behind: the prologue reads it from the heroine's sheet.
inline constexpr SheetStrip kWalkAway{450, 0, kBodyW, kBodyH, 8, kBodyW};
// Row 50: walking, climbing, the miss by a shot, the flames on the player.
inline constexpr SheetStrip kWalk{0, 50, kBodyW, kBodyH, 8, kBodyW};
inline constexpr SheetStrip kClimb{240, 50, kBodyW, kBodyH, 6, kBodyW};
inline constexpr SheetRect kScorched{420, 50, kBodyW, kBodyH};
inline constexpr SheetStrip kFlames{450, 50, kBodyW, kBodyH, 3, kBodyW};
// The strike or throw, the glow over it (heroine and ferlin) and the miss.
inline constexpr SheetStrip kAttack{0, 100, kCell, kCell, 7, kCell};
inline constexpr SheetRect kGlow[4] = {
    {0, 180, kCell, kCell}, {90, 180, kCell, kCell}, {170, 180, kCell, kCell}, {250, 180, kCell, kCell}};
inline constexpr SheetStrip kMiss{0, 260, kCell, kCell, 3, kCell};
// The game-over picture, at twice size.
inline constexpr SheetRect kGameOver{671, 497, 120, 103};
}  // namespace small

// Pieces only the heroine's sheet holds: the ending's sit-down, close-up,
// adviser and furniture.
namespace heroine {
inline constexpr SheetStrip kSitDown{240, 260, small::kCell, small::kCell, 6, small::kCell};
inline constexpr SheetStrip kCloseUp{0, 340, 120, 108, 5, 120};
inline constexpr SheetStrip kAdviser{0, 448, 57, 108, 7, 57};
inline constexpr SheetRect kTable{419, 509, 93, 46};
inline constexpr SheetRect kSittingAdviser{559, 458, 31, 49};
inline constexpr SheetRect kTeaTable{607, 478, 43, 21};
}  // namespace heroine

// Ferlin's knife in flight and its two broken halves.
namespace ferlin {
inline constexpr SheetRect kKnife{577, 124, 26, 6};
inline constexpr SheetStrip kKnifeHalves{612, 119, 19, 20, 2, 17};
}  // namespace ferlin

// Hostri's detonation, placing a seal (reaching down, crouched), the amulet
// in flight and the seal on the ground.
namespace hostri {
inline constexpr SheetRect kDetonate{710, 0, small::kBodyW, small::kBodyH};
inline constexpr SheetStrip kPlaceSeal{740, 0, small::kBodyW, small::kBodyH, 2, small::kBodyW};
inline constexpr SheetRect kAmulet{614, 138, 22, 6};
inline constexpr SheetRect kSeal{780, 50, 20, 20};
}  // namespace hostri

// Dunva and plisket: 80 x 80 pictures throughout. The rows they share.
namespace large {
inline constexpr int kSheetW = 800, kSheetH = 608;
inline constexpr int kCell = 80;

inline constexpr SheetRect kRise{0, 160, kCell, kCell};
inline constexpr SheetStrip kMiss{0, 240, kCell, kCell, 3, kCell};
inline constexpr SheetRect kScorched{240, 240, kCell, kCell};
inline constexpr SheetStrip kClimb{0, 320, kCell, kCell, 6, kCell};
// The flames on the player: 30 x 50 like the small sheets', beside the falling row.
inline constexpr SheetStrip kFlames{450, 160, small::kBodyW, small::kBodyH, 3, small::kBodyW};
inline constexpr SheetRect kGameOver{520, 292, 120, 108};
}  // namespace large

namespace dunva {
// Row 0: the goal and waiting loop, then walking; row 80 the standing loops;
// row 160 falling and gliding after the rising picture.
inline constexpr SheetStrip kCheer{0, 0, large::kCell, large::kCell, 4, large::kCell};
inline constexpr SheetStrip kWalk{320, 0, large::kCell, large::kCell, 4, large::kCell};
inline constexpr SheetStrip kStand{0, 80, large::kCell, large::kCell, 7, large::kCell};
inline constexpr SheetStrip kFall{80, 160, large::kCell, large::kCell, 4, large::kCell};
// The fan sweep, and the seven wedges of wind it throws, high to low.
inline constexpr SheetStrip kFanSweep{0, 400, large::kCell, large::kCell, 7, large::kCell};
inline constexpr SheetStrip kWind{0, 480, 100, 80, 7, 100};
}  // namespace dunva

namespace plisket {
// Row 0: the goal loop, then the standing loops; row 80 walking; row 160
// falling after the rising picture.
inline constexpr SheetStrip kCheer{0, 0, large::kCell, large::kCell, 3, large::kCell};
inline constexpr SheetStrip kStand{240, 0, large::kCell, large::kCell, 5, large::kCell};
inline constexpr SheetStrip kWalk{0, 80, large::kCell, large::kCell, 8, large::kCell};
inline constexpr SheetStrip kFall{80, 160, large::kCell, large::kCell, 3, large::kCell};
// Charging the freeze, beside the miss row; rapid fire; the freeze aura.
inline constexpr SheetRect kFreezeCharge{320, 240, large::kCell, large::kCell};
inline constexpr SheetStrip kRapidFire{0, 400, large::kCell, large::kCell, 3, large::kCell};
inline constexpr SheetRect kFreezeAura{0, 483, 299, 118};
}  // namespace plisket

}  // namespace player_sheet
