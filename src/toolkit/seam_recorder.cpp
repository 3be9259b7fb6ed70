#include "toolkit/seam_recorder.h"

namespace {

SeamRecorder* installed = nullptr;

// Pops the next queued answer, or gives fallback when none is left.
template <class T>
T Next(std::vector<T>& queue, T fallback) {
    if (queue.empty()) {
        return fallback;
    }
    T answer = std::move(queue.front());
    queue.erase(queue.begin());
    return answer;
}

} // namespace

SeamRecorder::SeamRecorder() {
    installed = this;
}

SeamRecorder::~SeamRecorder() {
    if (installed == this) {
        installed = nullptr;
    }
}

SeamRecorder* SeamRecorder::Installed() {
    return installed;
}

bool SeamRecorder::NextAnswer() {
    return Next(yesNoAnswers, false);
}

std::string SeamRecorder::NextFileName() {
    return Next(fileNames, std::string());
}

bool SeamRecorder::NextOpenResult() {
    return Next(openResults, true);
}
