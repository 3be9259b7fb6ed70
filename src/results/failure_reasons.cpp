/*
 * Maps failure outcomes to text item numbers: results damage, append failures, file read and write
 * outcomes, and delete errno values. It also fetches texts from two language lists and joins a
 * three-part message. Each enum mapping lists its specific cases and lets the rest break to one
 * default item after the switch.
 */
#include "results/failure_reasons.h"

#include "base/language_layout.h"
#include "quantities/text_store.h"

#include <cerrno>

// ImpossibleAuxCount, and any value the switch does not list, gets the impossible-aux-count item.
int DamageReasonItem(ResultsDamage damage) {
    switch (damage) {
    case ResultsDamage::EndsInsideRecord:
        return SheetEndsInsideRecordItem;
    case ResultsDamage::ImpossibleRecordCount:
        return SheetImpossibleRecordCountItem;
    case ResultsDamage::MoreThanItsCount:
        return MoreThanItsCountItem;
    case ResultsDamage::ImpossibleAuxCount:
        break;
    }
    return SheetImpossibleAuxCountItem;
}

// None and NotWritten both give the not-written item, as does any value not listed.
int AppendReasonItem(AppendFailure failure) {
    switch (failure) {
    case AppendFailure::NoSpace:
        return SheetNoSpaceItem;
    case AppendFailure::ReadFailed:
        return SheetNotReadItem;
    case AppendFailure::TooLarge:
        return TooLargeItem;
    case AppendFailure::NotRegular:
        return NotRegularFileItem;
    case AppendFailure::LinkToNothing:
        return LinkToNothingItem;
    case AppendFailure::AccessDenied:
        return AccessDeniedItem;
    case AppendFailure::ReadOnlyFileSystem:
        return ReadOnlyFileSystemItem;
    case AppendFailure::NotCreated:
        return NotCreatedItem;
    case AppendFailure::NotReplaced:
        return NotReplacedItem;
    case AppendFailure::None:
    case AppendFailure::NotWritten:
        break;
    }
    return SheetNotWrittenItem;
}

// Read, NotOpened and ReadFailed all give the general not-read item.
int ReadReasonItem(FileReadOutcome outcome) {
    switch (outcome) {
    case FileReadOutcome::Missing:
        return FileMissingItem;
    case FileReadOutcome::NotRegular:
        return NotRegularFileItem;
    case FileReadOutcome::AccessDenied:
        return AccessDeniedItem;
    case FileReadOutcome::TooLarge:
        return TooLargeItem;
    case FileReadOutcome::Read:
    case FileReadOutcome::NotOpened:
    case FileReadOutcome::ReadFailed:
        break;
    }
    return SheetNotReadItem;
}

// Refused gives the not-replaced item, while NotReplaced itself falls to not-written.
int WriteReasonItem(FileWriteFailure failure) {
    switch (failure) {
    case FileWriteFailure::NotRegular:
        return NotRegularFileItem;
    case FileWriteFailure::Refused:
        return NotReplacedItem;
    case FileWriteFailure::ReadOnlyFileSystem:
        return ReadOnlyFileSystemItem;
    case FileWriteFailure::AccessDenied:
        return AccessDeniedItem;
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

// Only five errno values have an item. Any other gives nullopt, so the caller decides what to
// show.
std::optional<int> DeleteReasonItem(int error) {
    switch (error) {
    case ENOENT:
        return FileMissingItem;
    case EISDIR:
        return NotRegularFileItem;
    case EACCES:
    case EPERM:
        return AccessDeniedItem;
    case EROFS:
        return ReadOnlyFileSystemItem;
    default:
        return std::nullopt;
    }
}

// The same item number reads a different text here than in ManagerText, because the two look in
// different lists.
const std::string& SheetText(int item) {
    return TextItem(ResultSheetTextsList, item);
}

const std::string& ManagerText(int item) {
    return TextItem(ResultsManagerTextsList, item);
}

// Headline, then the path on its own line, then a blank line, then the reason.
std::string FailureMessage(const std::string& headline, const std::string& path, const std::string& reason) {
    return headline + "\n" + path + "\n\n" + reason;
}
