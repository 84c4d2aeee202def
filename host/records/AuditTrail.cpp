/*
 * Keeps an audit trail as a file of JSON lines, chained by having each record carry the hash of
 * the one before it besides its own SHA-256. AppendAuditRecord reads the last line to number and
 * link the new record, and returns the earlier file size, which RemoveLastAppend needs to take the
 * record off again. CheckAuditTrail walks the text from the first record and stops at the first
 * problem. Writer and checker both hash what Dump gives for the object without its hash field, so
 * Dump's form must stay the same for existing trails to verify.
 */
#include "host/records/AuditTrail.h"

#include "host/records/Sha256.h"

#include "platform/base/AtomicFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace records {
namespace {

std::string SystemReason(int error) {
    return std::error_code(error, std::generic_category()).message();
}

// Written without indentation, so a record stays on one line; line breaks inside strings are
// escaped. Invalid UTF-8 is replaced, where the default handler would throw.
std::string Dump(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json RecordJson(const AuditRecord& record) {
    Json object = Json::object();
    object["sequence"] = record.m_nSequence;
    object["time"] = record.m_strTime;
    object["account"] = record.m_strAccount;
    object["host"] = record.m_strHost;
    // A missing checksum is written as null and not left out, because ParseRecord demands the key.
    // The reason, by contrast, is left out when there is none.
    object["checksumBefore"] =
        record.m_strChecksumBefore ? Json(*record.m_strChecksumBefore) : Json();
    object["checksumAfter"] = record.m_strChecksumAfter;
    object["changes"] = record.m_Changes;
    if (record.m_strReason) {
        object["reason"] = *record.m_strReason;
    }
    object["previous"] = record.m_strPrevious;
    return object;
}

// Leaves out untouched when the key is absent or its value is not a string.
bool Text(const Json& object, const char* key, std::string& out) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_string()) {
        return false;
    }
    out = found->get<std::string>();
    return true;
}

// A record from its line, its hash checked; false for a line that is not
// a whole record or whose hash does not match it.
bool ParseRecord(const std::string& line, AuditRecord& record, bool& hashMatches) {
    const base::Result<Json> parsed = ParseJson(line);
    if (!parsed.IsOk() || !parsed.Value().is_object()) {
        return false;
    }
    // A copy, because the hash field is taken out of it further down. The iterators found next
    // must be used before that erase.
    Json object = parsed.Value();
    const auto sequence = object.find("sequence");
    const auto changes = object.find("changes");
    const auto before = object.find("checksumBefore");
    if (sequence == object.end() || !sequence->is_number_integer() || changes == object.end() ||
        before == object.end() || !Text(object, "time", record.m_strTime) ||
        !Text(object, "account", record.m_strAccount) || !Text(object, "host", record.m_strHost) ||
        !Text(object, "checksumAfter", record.m_strChecksumAfter) ||
        !Text(object, "previous", record.m_strPrevious) ||
        !Text(object, "hash", record.m_strHash)) {
        return false;
    }
    record.m_nSequence = sequence->get<int>();
    record.m_Changes = *changes;
    if (before->is_string()) {
        record.m_strChecksumBefore = before->get<std::string>();
    }
    std::string reason;
    if (Text(object, "reason", reason)) {
        record.m_strReason = reason;
    }
    // The hash was made before it was added to the record, so it has to go before the hash is made
    // again. Every other field in the line counts, even one this function does not read.
    object.erase("hash");
    hashMatches = Sha256Hex(Dump(object)) == record.m_strHash;
    return true;
}

// The file's last line with its newline (or what follows the last newline,
// when the file does not end in one) and the file's size; read backwards
// in blocks from the end. False, with errno, when it cannot be read.
bool ReadLastLine(int fd, std::string& line, std::uint64_t& size) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        return false;
    }
    size = static_cast<std::uint64_t>(info.st_size);
    line.clear();
    constexpr std::uint64_t kBlock = 16384;
    std::uint64_t end = size;
    while (end > 0) {
        // A file of 40000 bytes is read from 23616, then from 7232, then from 0, until a line
        // start turns up.
        const std::uint64_t start = end > kBlock ? end - kBlock : 0;
        std::string block(static_cast<std::size_t>(end - start), '\0');
        std::size_t got = 0;
        // pread may return fewer bytes than asked for or be interrupted, so it is repeated until
        // the block is full. It leaves the descriptor's offset alone.
        while (got < block.size()) {
            const ssize_t n = ::pread(fd, block.data() + got, block.size() - got,
                                      static_cast<off_t>(start + got));
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n <= 0) {
                if (n == 0) {
                    // Reading zero bytes sets no errno, yet the caller builds its message from it.
                    errno = EIO; // the file shrank meanwhile
                }
                return false;
            }
            got += static_cast<std::size_t>(n);
        }
        // Blocks arrive back to front, so each goes before what is already held; a last line
        // longer than one block is joined this way.
        line.insert(0, block);
        // The newline that ends the line before: skip the last byte, which
        // ends the last line itself.
        const std::size_t searchEnd = line.size() >= 2 ? line.size() - 2 : 0;
        // For "a\nb\n" the search starts at index 2, finds the newline at 1 and leaves "b\n".
        const std::size_t newline =
            line.size() >= 2 ? line.rfind('\n', searchEnd) : std::string::npos;
        if (newline != std::string::npos) {
            line.erase(0, newline + 1);
            return true;
        }
        end = start;
    }
    // No earlier newline was found, so the whole file is the last line; an empty file gives an
    // empty line and size 0.
    return true;
}

// Lines come back without their newline. "a\nb" gives two lines with lastIsWhole false; empty text
// gives none with lastIsWhole true.
std::vector<std::string> SplitLines(const std::string& text, bool& lastIsWhole) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            lastIsWhole = false;
            return lines;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    lastIsWhole = true;
    return lines;
}

// The sequence number a line holds, or 0.
int SequenceOf(const std::string& line) {
    const base::Result<Json> parsed = ParseJson(line);
    if (!parsed.IsOk() || !parsed.Value().is_object()) {
        return 0;
    }
    Json object = parsed.Value();
    const auto sequence = object.find("sequence");
    // Records are numbered from 1, so 0 never equals a number being looked for.
    return sequence != object.end() && sequence->is_number_integer() ? sequence->get<int>() : 0;
}

// A write may take only part of the bytes, so the rest is offered again. On false, part of them
// may already be in the file.
bool WriteAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

std::string AuditTrailPathFor(const std::string& methodPath) {
    return methodPath + ".audit";
}

// The previous field of the first record; AppendAuditRecord and CheckAuditTrail must both start
// the chain from this same value.
std::string FirstPreviousHash() {
    return std::string(64, '0');
}

std::string AuditRecordLine(const AuditRecord& record) {
    Json object = RecordJson(record);
    object["hash"] = Sha256Hex(Dump(object));
    return Dump(object);
}

TrailCheck CheckAuditTrail(const std::string& text) {
    TrailCheck check;
    bool lastIsWhole = true;
    const std::vector<std::string> lines = SplitLines(text, lastIsWhole);
    auto fail = [&check](const std::string& problem) {
        check.m_bIntact = false;
        check.m_strProblem = problem;
    };
    std::string previous = FirstPreviousHash();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int expected = static_cast<int>(i) + 1;
        // Tested before parsing, so that a record cut off at the end is reported as incomplete and
        // not as changed.
        if (i + 1 == lines.size() && !lastIsWhole) {
            fail("record " + std::to_string(expected) +
                 " is incomplete (the trail ends inside it)");
            break;
        }
        AuditRecord record;
        bool hashMatches = false;
        if (!ParseRecord(lines[i], record, hashMatches) || !hashMatches) {
            fail("record " + std::to_string(expected) + " was changed");
            break;
        }
        // Sequences 1, 3, 4 report record 2 as removed. For 1, 3, 2 the missing 2 turns up later,
        // so record 3 is out of order; a repeated 1 is out of order too.
        if (record.m_nSequence != expected) {
            bool later = false;
            for (std::size_t j = i + 1; j < lines.size(); ++j) {
                later = later || SequenceOf(lines[j]) == expected;
            }
            fail(record.m_nSequence > expected && !later
                     ? "record " + std::to_string(expected) + " was removed"
                     : "record " + std::to_string(record.m_nSequence) + " is out of order");
            break;
        }
        if (record.m_strPrevious != previous) {
            // Its own hash holds, so the record before it is not the one it
            // followed: that one was changed (and its hash made anew).
            fail("record " + std::to_string(expected > 1 ? expected - 1 : 1) + " was changed");
            break;
        }
        // Taken before the record is moved away on the next line. m_Records thus holds just the
        // records ahead of the first problem.
        previous = record.m_strHash;
        check.m_Records.push_back(std::move(record));
    }
    return check;
}

base::Result<TrailCheck> ReadAuditTrail(const std::string& trailPath) {
    const auto read = base::ReadFileBytes(trailPath);
    if (!read.IsOk()) {
        return base::Status::Failure("cannot read the audit trail " + trailPath + ": " +
                                     read.Message());
    }
    // A successful read that holds no value is checked as an empty trail.
    return CheckAuditTrail(read.Value().value_or(std::string()));
}

// The caller's sequence, previous and hash values are not used: the first two are set here from
// the file, and the hash is made by AuditRecordLine.
base::Result<std::uint64_t> AppendAuditRecord(const std::string& trailPath, AuditRecord record) {
    const std::string what = "the audit trail " + trailPath;
    struct stat info {};
    // A failed stat is no error yet: the open below creates the file or gives the reason it
    // cannot.
    if (::stat(trailPath.c_str(), &info) == 0) {
        if (!S_ISREG(info.st_mode)) {
            return base::Status::Failure(
                what + " is not a regular file (a directory, a pipe or a device)");
        }
        // As for the method file: no write permission for the owner is
        // read-only, for root too.
        if ((info.st_mode & S_IWUSR) == 0 ||
            (::access(trailPath.c_str(), W_OK) != 0 && (errno == EACCES || errno == EROFS))) {
            return base::Status::Failure(what + " is read-only");
        }
    }
    // Opened for reading too, as the last line is read through the same descriptor. O_APPEND puts
    // the write at the end of the file wherever the reads were.
    const int fd = ::open(trailPath.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        return base::Status::Failure("cannot write " + what + ": " + SystemReason(errno));
    }
    // Only the last record is read: a save costs the same however long the
    // trail has grown.
    std::string last;
    std::uint64_t size = 0;
    if (!ReadLastLine(fd, last, size)) {
        // Kept before close, which may overwrite errno.
        const std::string reason = SystemReason(errno);
        ::close(fd);
        return base::Status::Failure("cannot read " + what + ": " + reason);
    }
    record.m_nSequence = 1;
    record.m_strPrevious = FirstPreviousHash();
    // An existing but empty file is treated like a new one and starts with record 1.
    if (size > 0) {
        AuditRecord previous;
        bool hashMatches = false;
        // Appending after a half-written line would join the new record to it and make both
        // unreadable.
        if (last.empty() || last.back() != '\n') {
            ::close(fd);
            return base::Status::Failure(what + " is damaged: its last record is incomplete");
        }
        last.pop_back();
        if (!ParseRecord(last, previous, hashMatches)) {
            ::close(fd);
            return base::Status::Failure(what + " is damaged: its last line is not a record");
        }
        record.m_nSequence = previous.m_nSequence + 1;
        record.m_strPrevious = previous.m_strHash;
    }
    const std::string line = AuditRecordLine(record) + "\n";
    const std::uint64_t sizeBefore = size;
    // The fsync makes the record reach the disk before success is reported. If either call fails,
    // the file is cut back to its earlier size, so that no partial line blocks the next append.
    if (!WriteAll(fd, line) || ::fsync(fd) != 0) {
        // Saved first, because ftruncate and close may replace errno.
        const int reason = errno;
        const int cut = ::ftruncate(fd, static_cast<off_t>(sizeBefore));
        ::close(fd);
        return base::Status::Failure(
            "cannot write " + what + ": " + SystemReason(reason) +
            (cut != 0 ? " (and the part written could not be taken back)" : ""));
    }
    if (::close(fd) != 0) {
        return base::Status::Failure("cannot write " + what + ": " + SystemReason(errno));
    }
    return sizeBefore;
}

// Cuts off everything past sizeBefore, not just one record, so it must be the size returned by the
// latest append, with nothing added since. If that append grew the file from 900 to 1400 bytes,
// passing 900 removes exactly its record.
base::Status RemoveLastAppend(const std::string& trailPath, std::uint64_t sizeBefore) {
    if (::truncate(trailPath.c_str(), static_cast<off_t>(sizeBefore)) != 0) {
        return base::Status::Failure("cannot take back the last record of the audit trail " +
                                     trailPath + ": " + SystemReason(errno));
    }
    return {};
}

} // namespace records
