// Scene::TitleMusic: the title menu's music.
#pragma once

// Starts the title music; when it cannot be played the next frame turns into
// the file error screen.
void StartTitleMusic();
