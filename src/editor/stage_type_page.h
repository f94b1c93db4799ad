// The stage type page: the heading, the four scroll types as pictures with
// their names, and the back button. The editor shows it over its grid
// (darkened); the new-stage page shows it over the menu background.
#pragma once

// The page's cursor: columns 0..1, rows 0..2 (row 2 is the back button, in
// either column).
constexpr int kTypePageColumns = 2;
constexpr int kTypePageRows = 3;
constexpr int kTypePageBackRow = 2;

// Draws the page with the cursor at (column, row). With `darken` the screen
// behind it is first covered by black at opacity 198.
void DrawStageTypePage(int column, int row, bool darken);

// The stage type (1..4) a cursor on rows 0..1 names: 1 + column + 2 * row.
constexpr int StageTypeAt(int column, int row) { return 1 + column + 2 * row; }
// The cursor that names stage type 1..4 (other values: the first type).
void StageTypeCursor(int stageType, int* column, int* row);

// Page cursors, shared by every page of the editor and of the slot screens.
// The four directions in the order the pages examine them.
enum PageDirection : int { kPageUp, kPageDown, kPageLeft, kPageRight };
constexpr int kPageDirections = 4;
// Fills held[0..3] with whether up, down, left and right are held in `pad`.
void HeldDirections(int pad, bool* held);
// Moves the cursor (column, row) one step in `direction` within `columns` x
// `rows`: with `wrap` it goes round at the edges, otherwise it stops there.
void StepPageCursor(int* column, int* row, int direction, int columns, int rows, bool wrap);

// The latched keys of a page: the four directions, then decide (action 1)
// and, when the page watches it, cancel (action 2). Returns the first held
// as a PageDirection, kPageDecide or kPageCancel, once per press (KeyLatch);
// -1 otherwise.
constexpr int kPageDecide = kPageDirections;
constexpr int kPageCancel = kPageDirections + 1;
int LatchedPageKey(int pad, bool watchCancel);
