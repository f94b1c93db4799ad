// Scene::Editor: the stage editor over the EditBuffer.
#pragma once

void EditorScene(int padBits);
