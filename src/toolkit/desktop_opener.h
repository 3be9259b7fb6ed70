#pragma once

#include <functional>
#include <string>

// Opens a local file with the viewer the desktop associates with it, through the desktop's
// opener (xdg-open), which runs on its own: nothing waits for it. failed runs later, from the
// event loop, when the opener cannot be started or ends in failure, as it does when no viewer
// takes the file's type. While a SeamRecorder (seam_recorder.h) exists nothing is opened: the
// path is recorded and the result set in advance is given.
void OpenWithShell(const std::string& path, std::function<void()> failed);
