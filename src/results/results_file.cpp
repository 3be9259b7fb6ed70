#include "results/results_file.h"

#include "base/byte_codec.h"
#include "base/errors.h"
#include "base/file_io.h"

#include <algorithm>
#include <limits>
#include <sys/stat.h>

namespace {

// The smallest record: category, three empty strings and K = 0.
constexpr std::size_t MinRecordBytes = 20;

// A field the bytes cut short: the read error of a file that ends inside a record.
void Need(bool read) {
    if (!read) {
        throw ResultsDamageError(ResultsDamage::EndsInsideRecord);
    }
}

bool IsSymbolicLink(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

std::int32_t Int32(ByteReader& in) {
    std::int32_t value = 0;
    Need(in.Int32(value));
    return value;
}

std::string CountedString(ByteReader& in) {
    std::string text;
    Need(in.CountedString(text));
    return text;
}

void PutRecord(ByteWriter& out, const ResultRecord& r) {
    out.Int32(r.Category).CountedString(r.QuantityName).CountedString(r.Comment).CountedString(r.ResultLine);
    out.Int32(static_cast<std::int32_t>(r.AuxLines.size()));
    for (const ResultAuxLine& line : r.AuxLines) {
        out.CountedString(line.Caption).CountedString(line.Value);
    }
}

} // namespace

std::string ResultsFilePath(const std::string& programDir, const std::string& fileName) {
    if (!fileName.empty() && fileName.front() == '/') {
        return fileName;
    }
    return programDir + fileName;
}

std::vector<ResultRecord> ParseResults(std::string_view bytes, BytesAfterRecords afterRecords) {
    std::vector<ResultRecord> records;
    if (bytes.empty()) {
        return records;
    }
    ByteReader in(bytes);
    const std::int32_t count = Int32(in);
    if (count < 0) {
        throw ResultsDamageError(ResultsDamage::ImpossibleRecordCount);
    }
    // A forged count reserves no more than the bytes can hold.
    records.reserve(std::min(static_cast<std::size_t>(count), in.MostItems(MinRecordBytes)));
    for (std::int32_t i = 0; i < count; ++i) {
        // Bytes that end between two records tell of a count too high; bytes that end inside one,
        // of a file cut short.
        if (in.Left() == 0) {
            throw ResultsDamageError(ResultsDamage::ImpossibleRecordCount);
        }
        ResultRecord r;
        r.Category = Int32(in);
        r.QuantityName = CountedString(in);
        r.Comment = CountedString(in);
        r.ResultLine = CountedString(in);
        const std::int32_t aux = Int32(in);
        if (aux < 0 || static_cast<std::size_t>(aux) > MaxAuxLines) {
            throw ResultsDamageError(ResultsDamage::ImpossibleAuxCount);
        }
        for (std::int32_t k = 0; k < aux; ++k) {
            ResultAuxLine line;
            line.Caption = CountedString(in);
            line.Value = CountedString(in);
            r.AuxLines.push_back(std::move(line));
        }
        records.push_back(std::move(r));
    }
    if (afterRecords == BytesAfterRecords::Damage && in.Left() != 0) {
        throw ResultsDamageError(ResultsDamage::MoreThanItsCount);
    }
    return records;
}

std::string EncodeResults(const std::vector<ResultRecord>& records) {
    ByteWriter out;
    out.Int32(static_cast<std::int32_t>(records.size()));
    for (const ResultRecord& r : records) {
        PutRecord(out, r);
    }
    return out.Take();
}

std::vector<ResultRecord> ReadResultsFile(const std::string& programDir, const std::string& fileName) {
    const std::string path = ResultsFilePath(programDir, fileName);
    std::string bytes;
    const FileReadOutcome outcome = ReadRegularFile(path, bytes, MaxResultsFileBytes);
    switch (outcome) {
    case FileReadOutcome::Read:
        return ParseResults(bytes, BytesAfterRecords::Ignored);
    case FileReadOutcome::ReadFailed:
        throw StreamReadError();
    case FileReadOutcome::Missing:
    case FileReadOutcome::NotRegular:
    case FileReadOutcome::AccessDenied:
    case FileReadOutcome::NotOpened:
    case FileReadOutcome::TooLarge:
        break;
    }
    throw ResultsOpenError(path, outcome);
}

AppendFailure AppendResult(const std::string& programDir, const std::string& fileName,
                           const ResultRecord& record) {
    // The sheet never shows more rows; only a caller's fault gets here.
    if (record.AuxLines.size() > MaxAuxLines) {
        return AppendFailure::NotWritten;
    }
    const std::string path = ResultsFilePath(programDir, fileName);
    std::string bytes;
    try {
        std::vector<ResultRecord> records;
        switch (ReadRegularFile(path, bytes, MaxResultsFileBytes)) {
        case FileReadOutcome::Missing:
            // Writing through a link to nothing would make the file wherever the link points.
            if (IsSymbolicLink(path)) {
                return AppendFailure::LinkToNothing;
            }
            break;
        case FileReadOutcome::NotRegular:
            return AppendFailure::NotRegular;
        case FileReadOutcome::AccessDenied:
            return AppendFailure::AccessDenied;
        case FileReadOutcome::TooLarge:
            return AppendFailure::TooLarge;
        case FileReadOutcome::NotOpened:
        case FileReadOutcome::ReadFailed:
            return AppendFailure::ReadFailed;
        case FileReadOutcome::Read:
            // Re-encoded, not copied: the new file holds exactly what was parsed, so nothing may
            // follow the last record.
            records = ParseResults(bytes, BytesAfterRecords::Damage);
            break;
        }
        // The count field cannot say one more.
        if (records.size() >= static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
            return AppendFailure::NotWritten;
        }
        records.push_back(record);
        bytes = EncodeResults(records);
    } catch (const StreamWriteError&) {
        return AppendFailure::NotWritten; // a text too long for its length field
    }
    RemoveStaleTemporaries(path);
    switch (WriteFileAtomically(path, bytes)) {
    case FileWriteFailure::None:
        return AppendFailure::None;
    case FileWriteFailure::NoSpace:
        return AppendFailure::NoSpace;
    case FileWriteFailure::NotRegular:
        return AppendFailure::NotRegular;
    case FileWriteFailure::Refused:
        return AppendFailure::NotReplaced;
    case FileWriteFailure::ReadOnlyFileSystem:
        return AppendFailure::ReadOnlyFileSystem;
    case FileWriteFailure::AccessDenied:
        return AppendFailure::AccessDenied;
    case FileWriteFailure::NotCreated:
        return AppendFailure::NotCreated;
    case FileWriteFailure::NotWritten:
    case FileWriteFailure::NotReplaced:
        break;
    }
    return AppendFailure::NotWritten;
}
