// The play frame shared by Scene::Play (the main game) and Scene::SinglePlay
// (one stage from the editor, a user slot or the contest list).
#pragma once

void PlayScene(int padBits);
