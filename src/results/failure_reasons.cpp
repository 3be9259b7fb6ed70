#include "results/failure_reasons.h"

#include "base/language_layout.h"

#include <cerrno>

int DamageReasonItem(ResultsDamage damage) {
    switch (damage) {
    case ResultsDamage::EndsInsideRecord:
        return SheetEndsInsideRecordItem;
    case ResultsDamage::ImpossibleRecordCount:
        return SheetImpossibleRecordCountItem;
    case ResultsDamage::ImpossibleAuxCount:
        break;
    }
    return SheetImpossibleAuxCountItem;
}

int AppendReasonItem(AppendFailure failure) {
    switch (failure) {
    case AppendFailure::NoSpace:
        return SheetNoSpaceItem;
    case AppendFailure::ReadFailed:
        return SheetNotReadItem;
    case AppendFailure::None:
    case AppendFailure::NotWritten:
        break;
    }
    return SheetNotWrittenItem;
}

int ReadReasonItem(FileReadOutcome outcome) {
    switch (outcome) {
    case FileReadOutcome::Missing:
        return FileMissingItem;
    case FileReadOutcome::NotRegular:
        return NotRegularFileItem;
    case FileReadOutcome::Read:
    case FileReadOutcome::NotOpened:
    case FileReadOutcome::ReadFailed:
        break;
    }
    return SheetNotReadItem;
}

int WriteReasonItem(FileWriteFailure failure) {
    switch (failure) {
    case FileWriteFailure::Refused:
        return NotReplacedItem;
    case FileWriteFailure::NotCreated:
        return NotCreatedItem;
    case FileWriteFailure::NoSpace:
        return SheetNoSpaceItem;
    case FileWriteFailure::None:
    case FileWriteFailure::NotWritten:
    case FileWriteFailure::NotReplaced:
        break;
    }
    return SheetNotWrittenItem;
}

int DeleteReasonItem(int error) {
    switch (error) {
    case ENOENT:
        return FileMissingItem;
    case EACCES:
    case EPERM:
        return AccessDeniedItem;
    case EROFS:
        return ReadOnlyFileSystemItem;
    default:
        return -1;
    }
}

std::string FailureMessage(const std::string& headline, const std::string& path, const std::string& reason) {
    return headline + "\n" + path + "\n\n" + reason;
}
