// Values of the stage card that outlive one stage.
#pragma once

struct MapDot {
  int x;
  int y;
};

struct FlowState {
  // Start and goal of the stage on the card's map: world pixels / 8. The goal
  // dot keeps its last value when a stage has no goal door.
  MapDot IntroStartDot;
  MapDot IntroGoalDot;
};
