#include "base/language_layout.h"
#include "results/failure_reasons.h"

#include <cerrno>
#include <gtest/gtest.h>

namespace {

// The failures no window test can bring about here (as root, or without a read-only mount), with
// the reason each is told by.
TEST(FailureReasons, EachFailureHasTheReasonThatSaysIt) {
    struct Case {
        const char* name;
        int item;
        int expected;
    };
    const Case cases[] = {
        {"deleting a file already gone", DeleteReasonItem(ENOENT), FileMissingItem},
        {"deleting without the right", DeleteReasonItem(EACCES), AccessDeniedItem},
        {"deleting what the system forbids", DeleteReasonItem(EPERM), AccessDeniedItem},
        {"deleting on a read-only file system", DeleteReasonItem(EROFS), ReadOnlyFileSystemItem},
        {"deleting fails otherwise: the system's text", DeleteReasonItem(EIO), -1},
        {"reading a file that cannot be opened", ReadReasonItem(FileReadOutcome::NotOpened),
         SheetNotReadItem},
        {"reading fails midway", ReadReasonItem(FileReadOutcome::ReadFailed), SheetNotReadItem},
        {"writing fails", WriteReasonItem(FileWriteFailure::NotWritten), SheetNotWrittenItem},
        {"the written file cannot be put in place", WriteReasonItem(FileWriteFailure::NotReplaced),
         SheetNotWrittenItem},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.item, c.expected) << c.name;
    }
}

} // namespace
