// Pictures decoded ahead on a thread of their own: the picture the first
// frame draws, while the window is being made, and the pictures of a screen
// about to come, while the one before it idles. The first decode of such an
// asset takes the picture instead of decoding it again; nothing else changes
// (the handle, its size check and a broken file behave as without).
#pragma once

#include "platform/image_codec.h"

// Queues the asset at `path`, found as the asset operations find it now, to
// be read and decoded on the decoding thread, in the order queued. A path
// already queued is not queued twice.
void StartPictureDecode(const char* path);
// For a queued path: if its decode has begun, waits for it to end and moves
// the picture into `out`, true when it decoded; if it has not begun, drops
// it (the caller decodes sooner itself). false for a path never queued.
bool TakeDecodedPicture(const char* path, Picture& out);
// Whether the decode of `path` has ended and waits to be taken; whether
// any has.
bool DecodedAhead(const char* path);
bool AnyDecodedAhead();
// Drops everything queued, waits for the decode under way, frees the
// pictures no one took.
void DropDecodedPictures();
