// Moving platforms: vertical ones (codes 54..56) carry the rider up and down,
// horizontal ones (57..59) carry it sideways and push whoever stands in their
// way; both scroll the view with the rider.
#pragma once

#include "stage/stage_format.h"

// Leg length in pixels by code: a platform first travels half a leg, then
// swings a whole leg each way.
// The n-th code of a group (n = 1, 2, 3) swings n (n + 1) cells: 40, 120, 240.
constexpr int PlatformLeg(int n) { return n * (n + 1) * 20; }
constexpr int VerticalPlatformLeg(int code) { return PlatformLeg(kVerticalPlatform.Index(code) + 1); }
constexpr int HorizontalPlatformLeg(int code) { return PlatformLeg(kHorizontalPlatform.Index(code) + 1); }

// One running frame of the platform in StageObject entry `index`.
void MoveVerticalPlatform(int index);
void MoveHorizontalPlatform(int index);
