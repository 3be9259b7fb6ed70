#pragma once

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

// Decodes the bytes of a results file. Anything that does not add up (a short field, a length or
// count beyond the bytes left, more than four auxiliary lines) throws StreamReadError.
// Zero bytes are a file without records.
std::vector<ResultRecord> ParseResults(std::string_view bytes);

// The bytes of a results file holding these records, oldest first.
std::string EncodeResults(const std::vector<ResultRecord>& records);

// Reads every record of a results file. Throws FileOpenError when there is no regular file of
// that name (a FIFO, device or directory is refused without waiting), StreamReadError when its
// bytes do not add up.
std::vector<ResultRecord> ReadResultsFile(const std::string& programDir, const std::string& fileName);

// Appends one record. The old file is replaced in one step by a complete new one, or left as it
// was: false when the old file is damaged or the new one could not be written and put in place.
// Throws FileOpenError when the old file exists but cannot be read or is no regular file, and
// FileCreateError when the user may not write it or no temporary file can be made beside it.
// Every message names the results file; a symbolic link is followed and stays a link.
bool AppendResult(const std::string& programDir, const std::string& fileName, const ResultRecord& record);
