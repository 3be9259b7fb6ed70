#pragma once

#include "base/file_io.h"
#include "results/results_file.h"

#include <string>

// Why a file failed, as the item of list ResultSheetTextsList that says it: the result sheet,
// the results-file manager and the PDF export give one reason for one failure.

int DamageReasonItem(ResultsDamage damage);
// failure is a failure, not AppendFailure::None.
int AppendReasonItem(AppendFailure failure);
// outcome is a failure, not FileReadOutcome::Read.
int ReadReasonItem(FileReadOutcome outcome);
// failure is a failure, not FileWriteFailure::None.
int WriteReasonItem(FileWriteFailure failure);
// The reason of a failed deletion by the system's error number; -1 where the program has no
// text of its own for it, and the system's says it.
int DeleteReasonItem(int error);

// A failure as the program's message boxes show it: what failed, the file's path, then why.
std::string FailureMessage(const std::string& headline, const std::string& path, const std::string& reason);
