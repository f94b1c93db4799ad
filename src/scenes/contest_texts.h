// What the contest list says about each contest stage: its creator and one or
// two pages of comment. The wording comes with the stages themselves.
#pragma once

#include "stage/contest_stages.h"

constexpr int kContestCommentLines = 5;  // at most, per page

struct ContestInfo {
  const char* creator;  // the handle shown after "製作者："
  // Comment lines of page 0 and page 1, unused lines nullptr. A stage with
  // one page leaves page 1 empty and shows page 0 on both.
  const char* pages[2][kContestCommentLines];
};

// In the order of kContestStages.
extern const ContestInfo kContestInfo[kContestStageCount];

// The lines shown on `page` (0 or 1) of stage k of kContestStages.
int ContestCommentLineCount(int k, int page);
bool ContestHasTwoPages(int k);
const char* ContestCommentLine(int k, int page, int line);
