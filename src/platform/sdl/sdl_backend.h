// Internal to the SDL backend: how its window, input and audio parts meet.
#pragma once

union SDL_Event;

// Input: opens the first pad present, follows pads plugged in or out.
void SdlInputStart();
void SdlInputStop();
void SdlInputOnEvent(const SDL_Event& event);

// Audio: opens the mixer if a device is there; otherwise sounds and music
// run silently on the frame clock.
void SdlAudioStart();
void SdlAudioStop();
