#pragma once

#include <functional>
#include <string>
#include <vector>

// Everything a test must not block on or launch goes through these functions. In the program
// they open Qt dialogs or the desktop's viewer; while a SeamRecorder exists they only record
// the call and give the answer set in advance.

void ShowMessage(const std::string& title, const std::string& text);
// The answer that Enter gives as the question opens.
enum class DefaultAnswer { Yes, No };
bool AskYesNo(const std::string& title, const std::string& text,
              DefaultAnswer defaultAnswer = DefaultAnswer::Yes);
// The chosen path, or an empty string when the user cancels. filter uses Qt's syntax
// ("PDF files (*.pdf)").
std::string AskSaveFileName(const std::string& title, const std::string& dir, const std::string& filter,
                            const std::string& proposedName);
// Opens a local file with the viewer the desktop associates with it, through the desktop's
// opener (xdg-open), which runs on its own: nothing waits for it. failed runs later, from the
// event loop, when the opener cannot be started or ends in failure, as it does when no viewer
// takes the file's type.
void OpenWithShell(const std::string& path, std::function<void()> failed);

// Installed for its lifetime (one at a time): records every seam call and answers from the
// queues set beforehand. An empty queue answers "no", "cancelled" and "opened"; an opening that
// fails reports it at once.
class SeamRecorder {
public:
    struct Message {
        std::string title;
        std::string text;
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

    void SetNextAnswer(bool yes) { yesNoAnswers.push_back(yes); }
    void SetNextFileName(std::string path) { fileNames.push_back(std::move(path)); }
    void SetNextOpenResult(bool opened) { openResults.push_back(opened); }

    std::vector<Message> messages;
    std::vector<Question> questions;
    std::vector<SaveRequest> saveRequests;
    std::vector<std::string> opened;
    std::vector<bool> yesNoAnswers;
    std::vector<std::string> fileNames;
    std::vector<bool> openResults;
};
