#include "results/results_file.h"

#include "base/errors.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The smallest record: category, three empty strings and K = 0.
constexpr std::size_t MinRecordBytes = 20;

class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    std::size_t Left() const { return bytes_.size() - pos_; }

    std::int32_t Int32() {
        if (Left() < 4) {
            throw StreamReadError();
        }
        std::uint32_t v = 0;
        for (int i = 3; i >= 0; --i) {
            v = (v << 8) | static_cast<unsigned char>(bytes_[pos_ + static_cast<std::size_t>(i)]);
        }
        pos_ += 4;
        return static_cast<std::int32_t>(v);
    }

    std::string CountedString() {
        const std::int32_t length = Int32();
        if (length <= 0) {
            return {};
        }
        if (static_cast<std::size_t>(length) > Left()) {
            throw StreamReadError();
        }
        std::string text(bytes_.substr(pos_, static_cast<std::size_t>(length)));
        pos_ += static_cast<std::size_t>(length);
        return text;
    }

private:
    std::string_view bytes_;
    std::size_t pos_ = 0;
};

void PutInt32(std::string& out, std::int32_t value) {
    const auto v = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) {
        out += static_cast<char>((v >> (8 * i)) & 0xFF);
    }
}

void PutCountedString(std::string& out, const std::string& text) {
    PutInt32(out, static_cast<std::int32_t>(text.size()));
    out += text;
}

void PutRecord(std::string& out, const ResultRecord& r) {
    PutInt32(out, r.Category);
    PutCountedString(out, r.QuantityName);
    PutCountedString(out, r.Comment);
    PutCountedString(out, r.ResultLine);
    PutInt32(out, static_cast<std::int32_t>(r.AuxLines.size()));
    for (const ResultAuxLine& line : r.AuxLines) {
        PutCountedString(out, line.Caption);
        PutCountedString(out, line.Value);
    }
}

bool Encodable(const ResultRecord& r) {
    constexpr auto limit = static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max());
    if (r.AuxLines.size() > MaxAuxLines || r.QuantityName.size() > limit || r.Comment.size() > limit ||
        r.ResultLine.size() > limit) {
        return false;
    }
    for (const ResultAuxLine& line : r.AuxLines) {
        if (line.Caption.size() > limit || line.Value.size() > limit) {
            return false;
        }
    }
    return true;
}

enum class ReadOutcome { Missing, Read };

// Reads the whole file; Missing when there is no file of that name.
ReadOutcome ReadWholeFile(const std::string& path, std::string& bytes) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) {
            return ReadOutcome::Missing;
        }
        throw FileOpenError(path);
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        throw FileOpenError(path);
    }
    bytes.clear();
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            ::close(fd);
            throw StreamReadError();
        }
        if (n == 0) {
            break;
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return ReadOutcome::Read;
}

bool WriteAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

std::string DirectoryOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

} // namespace

std::string ResultsFilePath(const std::string& programDir, const std::string& fileName) {
    if (!fileName.empty() && fileName.front() == '/') {
        return fileName;
    }
    return programDir + fileName;
}

std::vector<ResultRecord> ParseResults(std::string_view bytes) {
    std::vector<ResultRecord> records;
    if (bytes.empty()) {
        return records;
    }
    Reader in(bytes);
    const std::int32_t count = in.Int32();
    if (count < 0 || static_cast<std::size_t>(count) > in.Left() / MinRecordBytes) {
        throw StreamReadError();
    }
    records.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) {
        ResultRecord r;
        r.Category = in.Int32();
        r.QuantityName = in.CountedString();
        r.Comment = in.CountedString();
        r.ResultLine = in.CountedString();
        const std::int32_t aux = in.Int32();
        if (aux < 0 || static_cast<std::size_t>(aux) > MaxAuxLines) {
            throw StreamReadError();
        }
        for (std::int32_t k = 0; k < aux; ++k) {
            ResultAuxLine line;
            line.Caption = in.CountedString();
            line.Value = in.CountedString();
            r.AuxLines.push_back(std::move(line));
        }
        records.push_back(std::move(r));
    }
    return records;
}

std::string EncodeResults(const std::vector<ResultRecord>& records) {
    std::string out;
    PutInt32(out, static_cast<std::int32_t>(records.size()));
    for (const ResultRecord& r : records) {
        PutRecord(out, r);
    }
    return out;
}

std::vector<ResultRecord> ReadResultsFile(const std::string& programDir, const std::string& fileName) {
    const std::string path = ResultsFilePath(programDir, fileName);
    std::string bytes;
    if (ReadWholeFile(path, bytes) == ReadOutcome::Missing) {
        throw FileOpenError(path);
    }
    return ParseResults(bytes);
}

bool AppendResult(const std::string& programDir, const std::string& fileName, const ResultRecord& record) {
    if (!Encodable(record)) {
        return false;
    }
    const std::string path = ResultsFilePath(programDir, fileName);
    std::string tempName = DirectoryOf(path) + "velkoran.tmpXXXXXX";
    // mkstemp opens with O_EXCL: a planted file or link of that name is never written through.
    const int fd = ::mkstemp(tempName.data());
    if (fd < 0) {
        throw FileCreateError(tempName);
    }
    bool ok = false;
    try {
        std::string old;
        mode_t mode = 0644;
        std::string out;
        if (ReadWholeFile(path, old) == ReadOutcome::Read) {
            struct stat st {};
            if (::stat(path.c_str(), &st) == 0) {
                mode = st.st_mode & 07777;
            }
            // Re-encoding rather than copying the bytes drops whatever trails the last record,
            // which would otherwise be read as the start of the new one.
            std::vector<ResultRecord> records = ParseResults(old);
            if (records.size() >= static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
                throw StreamReadError();
            }
            records.push_back(record);
            out = EncodeResults(records);
        } else {
            out = EncodeResults({record});
        }
        ok = ::fchmod(fd, mode) == 0 && WriteAll(fd, out) && ::fsync(fd) == 0;
    } catch (const StreamReadError&) {
        ok = false;
    } catch (...) {
        ::close(fd);
        ::unlink(tempName.c_str());
        throw;
    }
    ok = (::close(fd) == 0) && ok;
    if (ok && ::rename(tempName.c_str(), path.c_str()) == 0) {
        return true;
    }
    ::unlink(tempName.c_str());
    return false;
}
