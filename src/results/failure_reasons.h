#pragma once

#include "base/file_io.h"
#include "results/results_file.h"

#include <optional>
#include <string>

// Why a file failed, as the item of list ResultSheetTextsList that says it: the result sheet,
// the results-file manager, the PDF export and the settings give one reason for one failure.

int DamageReasonItem(ResultsDamage damage);
// failure is a failure, not AppendFailure::None.
int AppendReasonItem(AppendFailure failure);
// outcome is a failure, not FileReadOutcome::Read.
int ReadReasonItem(FileReadOutcome outcome);
// failure is a failure, not FileWriteFailure::None.
int WriteReasonItem(FileWriteFailure failure);
// The reason of a failed deletion by the system's error number; none where the program has no
// text of its own for it, and the system's says it.
std::optional<int> DeleteReasonItem(int error);

// Item item of ResultSheetTextsList: the result sheet's captions and messages, and the reasons.
const std::string& SheetText(int item);
// Item item of ResultsManagerTextsList: the results-file manager's captions, and the messages of
// the manager, the PDF export and the settings.
const std::string& ManagerText(int item);

// A failure as the program's message boxes show it: what failed, the file's path, then why.
std::string FailureMessage(const std::string& headline, const std::string& path, const std::string& reason);
