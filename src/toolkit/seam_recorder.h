#pragma once

#include "toolkit/dialogs.h"

#include <string>
#include <utility>
#include <vector>

// What a test installs so that nothing blocks on a dialog or launches a viewer: for its lifetime
// (one at a time) the dialogs (dialogs.h) and the desktop opener (desktop_opener.h) record every
// call here and answer from the queues set beforehand. An empty queue answers "no", "cancelled"
// and "opened"; an opening that fails reports it at once.
class SeamRecorder {
public:
    struct Message {
        std::string title;
        std::string text;
        MessageIcon icon = MessageIcon::Information;
    };
    struct Question {
        std::string title;
        std::string text;
        DefaultAnswer defaultAnswer = DefaultAnswer::Yes;
    };
    struct SaveRequest {
        std::string title;
        std::string dir;
        std::string filter;
        std::string proposedName;
    };

    SeamRecorder();
    ~SeamRecorder();
    SeamRecorder(const SeamRecorder&) = delete;
    SeamRecorder& operator=(const SeamRecorder&) = delete;

    // The recorder installed now, or nullptr.
    static SeamRecorder* Installed();

    void SetNextAnswer(bool yes) { yesNoAnswers.push_back(yes); }
    void SetNextFileName(std::string path) { fileNames.push_back(std::move(path)); }
    void SetNextOpenResult(bool opened) { openResults.push_back(opened); }
    // Each takes the next answer from its queue.
    bool NextAnswer();
    std::string NextFileName();
    bool NextOpenResult();

    std::vector<Message> messages;
    std::vector<Question> questions;
    std::vector<SaveRequest> saveRequests;
    std::vector<std::string> opened;
    std::vector<bool> yesNoAnswers;
    std::vector<std::string> fileNames;
    std::vector<bool> openResults;
};
