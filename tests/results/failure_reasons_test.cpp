#include "base/language_layout.h"
#include "quantities/text_store.h"
#include "real_language.h"
#include "results/failure_reasons.h"

#include <cerrno>
#include <gtest/gtest.h>
#include <string>

namespace {

// What a French user reads for the failures no window test brings about here (as root, without
// a read-only mount); a failure the program has no words of its own for gets the system's.
TEST(FailureReasons, EachFailureIsToldByTheReasonThatSaysIt) {
    LoadRealLanguage(French);
    struct Case {
        const char* name;
        int item;
        const char* reads;
    };
    const Case cases[] = {
        {"deleting without the right", DeleteReasonItem(EACCES).value(), "L’accès au fichier est refusé."},
        {"deleting what the system forbids", DeleteReasonItem(EPERM).value(),
         "L’accès au fichier est refusé."},
        {"deleting on a read-only file system", DeleteReasonItem(EROFS).value(),
         "Le système de fichiers est en lecture seule."},
        {"reading a file the user may not open", ReadReasonItem(FileReadOutcome::AccessDenied),
         "L’accès au fichier est refusé."},
        {"reading a file that cannot be opened", ReadReasonItem(FileReadOutcome::NotOpened),
         "Le fichier n’a pas pu être lu."},
        {"reading fails midway", ReadReasonItem(FileReadOutcome::ReadFailed),
         "Le fichier n’a pas pu être lu."},
        {"the written file cannot be put in place", WriteReasonItem(FileWriteFailure::NotReplaced),
         "Le fichier n’a pas pu être écrit."},
        {"an append whose old file cannot be read", AppendReasonItem(AppendFailure::ReadFailed),
         "Le fichier n’a pas pu être lu."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextItem(ResultSheetTextsList, c.item), c.reads) << c.name;
    }
    EXPECT_EQ(DeleteReasonItem(EIO), std::nullopt) << "an input/output error is told in the system's words";
    FreeTextLists();
}

} // namespace
