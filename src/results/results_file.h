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

// The path of a results file: a bare or relative name lives in the program directory
// (given with its trailing separator); an absolute path stands as typed.
std::string ResultsFilePath(const std::string& programDir, const std::string& fileName);

// How the bytes of a results file fail to add up.
enum class ResultsDamage {
    EndsInsideRecord,      // the bytes end inside a field or a text: the file is cut short
    ImpossibleRecordCount, // negative, or more records than follow (the bytes end between two)
    ImpossibleAuxCount,    // a record with fewer than none or more than four auxiliary lines
};

// The read error ("Stream read error") of a damaged results file, telling how it is damaged.
class ResultsDamageError : public StreamReadError {
public:
    explicit ResultsDamageError(ResultsDamage damage) : damage_(damage) {}
    ResultsDamage Damage() const { return damage_; }

private:
    ResultsDamage damage_;
};

// The open error of a results file that is missing, no regular file or not to be opened, telling
// which ("Unable to open file ...").
class ResultsOpenError : public FileOpenError {
public:
    ResultsOpenError(std::string_view path, FileReadOutcome outcome)
        : FileOpenError(path), outcome_(outcome) {}
    FileReadOutcome Outcome() const { return outcome_; }

private:
    FileReadOutcome outcome_;
};

// Decodes the bytes of a results file. Anything that does not add up (a short field, a length or
// count beyond the bytes left, more than four auxiliary lines) throws ResultsDamageError.
// Zero bytes are a file without records.
std::vector<ResultRecord> ParseResults(std::string_view bytes);

// The bytes of a results file holding these records, oldest first.
std::string EncodeResults(const std::vector<ResultRecord>& records);

// Reads every record of a results file. Throws ResultsOpenError when there is no regular file of
// that name (a FIFO, device or directory is refused without waiting), StreamReadError when it
// cannot be read and ResultsDamageError when its bytes do not add up.
std::vector<ResultRecord> ReadResultsFile(const std::string& programDir, const std::string& fileName);

// Why an append left the results file as it was, when no error says it.
enum class AppendFailure {
    None,       // appended
    NoSpace,    // no room for the new file: a full disk, a quota or a file-size limit
    ReadFailed, // the old file could not be read
    NotWritten, // the new file could not be made, written or put in place otherwise
};

// Appends one record. The old file is replaced in one step by a complete new one, or left as it
// was, saying why. Throws ResultsDamageError when the old file's bytes do not add up, as
// ParseResults does; FileOpenError when the old file exists but cannot be read, is no regular file
// or is a symbolic link to nothing (a new file is never made where a link points); and
// FileCreateError when the user may not write it or no temporary file can be made beside it.
// Those two messages name the results file; a link to a file is followed and stays a link.
AppendFailure AppendResult(const std::string& programDir, const std::string& fileName,
                           const ResultRecord& record);
