#pragma once

#include "base/errors.h"
#include "base/file_io.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One auxiliary line of a saved result, stored as the sheet shows it (leading spaces included).
struct ResultAuxLine {
    std::string Caption;
    std::string Value;

    bool operator==(const ResultAuxLine&) const = default;
};

// One saved conversion result: the record format of a ".uni" results file.
struct ResultRecord {
    std::int32_t Category = 0;
    std::string QuantityName;
    std::string Comment;
    std::string ResultLine;
    std::vector<ResultAuxLine> AuxLines; // at most MaxAuxLines
};

inline constexpr std::size_t MaxAuxLines = 4;

// The largest results file the program reads, far above real ones (392,000 records take 50 MB):
// a larger one is refused by its size before any of it is read, so that a forged or sparse file
// cannot freeze the window or take the machine's memory.
inline constexpr std::size_t MaxResultsFileBytes = 512 * 1024 * 1024;

// The path of a results file: a bare or relative name lives in the program directory
// (given with its trailing separator); an absolute path stands as typed.
std::string ResultsFilePath(const std::string& programDir, const std::string& fileName);

// How the bytes of a results file fail to add up.
enum class ResultsDamage {
    EndsInsideRecord,      // the bytes end inside a field or a text: the file is cut short
    ImpossibleRecordCount, // negative, or more records than follow (the bytes end between two)
    ImpossibleAuxCount,    // a record with fewer than none or more than four auxiliary lines
    MoreThanItsCount,      // bytes follow the last record the count announces
};

// The read error ("Stream read error") of a damaged results file, telling how it is damaged.
class ResultsDamageError : public StreamReadError {
public:
    explicit ResultsDamageError(ResultsDamage damage) : damage_(damage) {}
    ResultsDamage Damage() const { return damage_; }

private:
    ResultsDamage damage_;
};

// The open error of a results file that is missing, no regular file, not to be opened or too
// large to read, telling which ("Unable to open file ...").
class ResultsOpenError : public FileOpenError {
public:
    ResultsOpenError(std::string_view path, FileReadOutcome outcome)
        : FileOpenError(path), outcome_(outcome) {}
    FileReadOutcome Outcome() const { return outcome_; }

private:
    FileReadOutcome outcome_;
};

// What a reading makes of bytes after the last record the count announces: a report reads the
// records the file says it holds, an append that rewrote only those would drop the rest.
enum class BytesAfterRecords { Ignored, Damage };

// Decodes the bytes of a results file. Anything that does not add up (a short field, a length or
// count beyond the bytes left, more than four auxiliary lines, and bytes after the last record
// where afterRecords says so) throws ResultsDamageError. Zero bytes are a file without records.
std::vector<ResultRecord> ParseResults(std::string_view bytes, BytesAfterRecords afterRecords);

// The bytes of a results file holding these records, oldest first.
std::string EncodeResults(const std::vector<ResultRecord>& records);

// Reads every record the count of a results file announces; bytes after them are ignored.
// Throws ResultsOpenError when there is no regular file of that name (a FIFO, device or directory
// is refused without waiting) or it is larger than MaxResultsFileBytes, StreamReadError when it
// cannot be read and ResultsDamageError when its bytes do not add up.
std::vector<ResultRecord> ReadResultsFile(const std::string& programDir, const std::string& fileName);

// Why an append left the results file as it was, when the file's bytes are not to blame.
enum class AppendFailure {
    None,               // appended
    NoSpace,            // no room for the new file: a full disk, a quota or a file-size limit
    ReadFailed,         // the old file could not be read
    TooLarge,           // the old file is larger than MaxResultsFileBytes
    NotRegular,         // a FIFO, device or directory of that name, or a link to one
    LinkToNothing,      // a symbolic link to nothing: a new file is never made where it points
    AccessDenied,       // the user may not read the old file or make a file in its directory
    ReadOnlyFileSystem, // the file's file system is mounted read-only
    NotCreated,         // no file can be made in the file's directory otherwise
    NotReplaced,        // the old file is one the user may not write
    NotWritten,         // the new file could not be written or put in place otherwise
};

// Appends one record. The old file is replaced in one step by a complete new one, or left as it
// was, saying why; a link to a file is followed and stays a link. Throws ResultsDamageError when
// the old file's bytes do not add up, as ParseResults does, bytes after its last record
// included: the new file would not hold them. Temporary files that killed writes left beside
// the file are removed (RemoveStaleTemporaries) before the new one is made.
AppendFailure AppendResult(const std::string& programDir, const std::string& fileName,
                           const ResultRecord& record);
