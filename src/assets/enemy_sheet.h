// Where each picture lies on the enemy sheet ("gsx/en.png"). The game draws
// the enemies, the puff of a defeated chaser, the coin and the editor's enemy
// icons from these places and the picture generator paints into them, so each
// place is written once. Enemies face right on the sheet; the game mirrors
// them when they face left.
#pragma once

#include "assets/sheet_rects.h"

namespace enemy_sheet {

inline constexpr int kSheetW = 640, kSheetH = 480;

// Row 0: the slime's two steps and its defeated look; the four puffs of a
// defeated chaser, 50 x 50 and 60 apart, from row 10; the coin.
inline constexpr SheetStrip kSlime{0, 0, 30, 30, 2, 30};
inline constexpr SheetRect kSlimeDefeated{60, 0, 30, 30};
inline constexpr SheetStrip kPuff{240, 10, 50, 50, 4, 60};
inline constexpr SheetRect kCoin{600, 0, 30, 30};

// Row 30: the chaser hovering, chasing (three wing beats each) and vanishing.
inline constexpr SheetStrip kChaserHover{0, 30, 30, 30, 3, 30};
inline constexpr SheetStrip kChaserChase{90, 30, 30, 30, 3, 30};
inline constexpr SheetStrip kChaserGone{180, 30, 30, 30, 2, 30};

// Row 60, 20 x 20: the drip forming under the ceiling, falling, shattering.
inline constexpr SheetStrip kDripForming{0, 60, 20, 20, 5, 20};
inline constexpr SheetRect kDripFalling{100, 60, 20, 20};
inline constexpr SheetStrip kDripShatter{120, 60, 20, 20, 3, 20};

// Row 90, 30 x 60: the wizard's three bodies and its arm, at rest and raised.
// Beside the drips, from row 60: the fallen wizard and its rising spirit, 30
// x 50; the flash round the spirit at first, under them.
inline constexpr SheetStrip kWizardBody{0, 90, 30, 60, 3, 30};
inline constexpr SheetRect kWizardArm{90, 90, 30, 60};
inline constexpr SheetRect kWizardArmRaised{120, 90, 30, 60};
inline constexpr SheetRect kWizardFallen{210, 60, 30, 50};
inline constexpr SheetStrip kSpirit{240, 60, 30, 50, 3, 30};
inline constexpr SheetRect kSpiritFlash{180, 90, 30, 45};

// Row 150: the monster walking, its smash (50 x 50 from row 130, beside the
// walk) and its defeat.
inline constexpr SheetStrip kMonsterWalk{0, 150, 30, 30, 6, 30};
inline constexpr SheetStrip kMonsterSmash{180, 130, 50, 50, 3, 50};
inline constexpr SheetStrip kMonsterDefeated{330, 150, 30, 30, 3, 30};

// Rows 180, 240, 300: the knight's defeat and swing (80 x 60) and its guard
// and charge (30 x 60; the first is the guard).
inline constexpr SheetStrip kKnightDefeated{0, 180, 80, 60, 5, 80};
inline constexpr SheetStrip kKnightSwing{0, 240, 80, 60, 7, 80};
inline constexpr SheetStrip kKnightRun{0, 300, 30, 60, 8, 30};

// The statue's own place: (0, 210) lies over the knight's swing pictures.
inline constexpr SheetRect kStatue{540, 300, 95, 80};

// Row 360: the circler's three wing beats, folded while it waits, and its
// six defeat pictures.
inline constexpr SheetStrip kCirclerFly{0, 360, 30, 30, 3, 30};
inline constexpr SheetRect kCirclerFolded{90, 360, 30, 30};
inline constexpr SheetStrip kCirclerDefeated{120, 360, 30, 30, 6, 30};

// Row 390: each flyer's three wing beats, its stunned look and the feather
// rising from it; the fast flyer's lie 210 to the right of the flyer's.
struct FlyerPictures {
  SheetStrip flap;
  SheetRect stunned;
  SheetStrip feather;
};
inline constexpr FlyerPictures kFlyer{{0, 390, 30, 30, 3, 30}, {90, 390, 30, 30}, {120, 390, 30, 30, 3, 30}};
inline constexpr FlyerPictures kFastFlyer{
    {210, 390, 30, 30, 3, 30}, {300, 390, 30, 30}, {330, 390, 30, 30, 3, 30}};

// Row 420, 40 x 40: the turret watching, firing and breaking.
inline constexpr SheetStrip kTurretWatch{0, 420, 40, 40, 3, 40};
inline constexpr SheetStrip kTurretFire{120, 420, 40, 40, 2, 40};
inline constexpr SheetStrip kTurretDefeated{200, 420, 40, 40, 5, 40};

}  // namespace enemy_sheet
