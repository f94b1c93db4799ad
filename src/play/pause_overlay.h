// The pause panel drawn over a paused stage.
#pragma once

void DrawPauseOverlay();
