// Moving platforms: vertical ones (codes 54..56) carry the rider up and down,
// horizontal ones (57..59) carry it sideways and push whoever stands in their
// way; both scroll the view with the rider.
#pragma once

// Leg length in pixels by code: a platform first travels half a leg, then
// swings a whole leg each way.
constexpr int VerticalPlatformLeg(int code) { return (code - 53) * (code - 52) * 20; }
constexpr int HorizontalPlatformLeg(int code) { return (code - 56) * (code - 55) * 20; }

// One running frame of the platform in StageObject entry `index`.
void MoveVerticalPlatform(int index);
void MoveHorizontalPlatform(int index);
