// The two terminal screens: an asset archive of another version, and a title
// music that cannot be read. Only Esc or closing the window leaves them.
#pragma once

void VersionErrorScene(int padBits);
void FileErrorScene(int padBits);
