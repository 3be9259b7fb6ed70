#pragma once

#include <string>
#include <vector>

// Everything a test must not block on or launch goes through these functions. In the program
// they open Qt dialogs or the desktop's viewer; while a SeamRecorder exists they only record
// the call and give the answer set in advance.

void ShowMessage(const std::string& title, const std::string& text);
bool AskYesNo(const std::string& title, const std::string& text);
// The chosen path, or an empty string when the user cancels. filter uses Qt's syntax
// ("PDF files (*.pdf)").
std::string AskSaveFileName(const std::string& title, const std::string& dir, const std::string& filter,
                            const std::string& proposedName);
// Opens a local file with the viewer the desktop associates with it.
void OpenWithShell(const std::string& path);

// Installed for its lifetime (one at a time): records every seam call and answers from the
// queues set beforehand. An empty queue answers "no" and "cancelled".
class SeamRecorder {
public:
    struct Message {
        std::string title;
        std::string text;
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

    void SetNextAnswer(bool yes) { yesNoAnswers.push_back(yes); }
    void SetNextFileName(std::string path) { fileNames.push_back(std::move(path)); }

    std::vector<Message> messages;
    std::vector<Message> questions;
    std::vector<SaveRequest> saveRequests;
    std::vector<std::string> opened;
    std::vector<bool> yesNoAnswers;
    std::vector<std::string> fileNames;
};
