// Counters of the menus and story scenes. Several screens reuse the same
// fields (fadeA, fadeB, animCounter); each sets them in its own set-up.
#pragma once

#include <cstdint>

struct SceneState {
  int fadeA;
  int fadeB;
  int16_t animCounter;
  int walkCounter;    // the heroine's walk in her ending, 1..33
  int prologueFade;   // the prologue's closing fade, 0..250
  int OptionsGlow;    // glow phase of the options screen's selected row, 0..39

  // Title menu: the drifting "magic2" pair and the falling "magic" pair.
  int x1, y1, x2, y2;
  int x3, y3, x4, y4;

  // The adviser.
  int typeState;  // 1 typing line 1, 2 typing line 2, 3 both shown
  int typeCount;  // characters typed into the current line
  int typeTick;   // 0..4
  int blinkCounter;
  int mouthCounter;
  int mouthFrame;

  // The dialogue strip of the heroine's ending and its two talking figures.
  int talkState;  // 0 idle, 1 fading out, 2 fading in
  int talkAlpha;
  int figureCounter;  // the second figure's counter 0..70
  int figureVariant;  // 0..3

  // The other characters' ending.
  int resultFrames;

  // Staff roll.
  int staffPanelY;
  int staffPanelAlpha;
  int staffPanelState;
  int staffSlot;
  int skyOffset;
  int staffFrames;

  // The contest group menu and list. The list's comment page is MenuCursor.
  int16_t ContestGroup;  // 1..4, the group the list shows
  int groupColumn, groupRow;  // the group menu's cursor
  int listColumn, listRow;    // the list's cursor

  // The key configuration's working copy of ButtonMap.
  int ButtonMapEdit[8];

  // The character page's cursor: column 0..3, row 0 portraits, 1 the back button.
  int characterColumn, characterRow;
};
