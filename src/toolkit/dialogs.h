#pragma once

#include <string>

// The dialogs the program asks the user through. While a SeamRecorder (seam_recorder.h) exists
// they open nothing: they record the call and give the answer set in advance.

// The icon a message carries, by what it tells.
enum class MessageIcon {
    Information, // a notice: nothing failed
    Warning,     // something the user asked for failed, and the message says why
    Critical,    // a failure the user did not expect
};

// A message with the icon of what it tells: ShowMessage Information, ShowWarning Warning, ShowError
// Critical.
void ShowMessage(const std::string& title, const std::string& text);
void ShowWarning(const std::string& title, const std::string& text);
void ShowError(const std::string& title, const std::string& text);
// The answer that Enter gives as the question opens.
enum class DefaultAnswer { Yes, No };
bool AskYesNo(const std::string& title, const std::string& text,
              DefaultAnswer defaultAnswer = DefaultAnswer::Yes);
// The chosen path, or an empty string when the user cancels. filter uses Qt's syntax
// ("PDF files (*.pdf)").
std::string AskSaveFileName(const std::string& title, const std::string& dir, const std::string& filter,
                            const std::string& proposedName);
