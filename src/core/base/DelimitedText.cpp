/*
 * Parses delimited text a record at a time, from a string or from a file read in blocks. start()
 * skips a byte-order mark, picks the delimiter from the header line and reads the header.
 * readRecord() writes each record's unquoted text into buffer_ and notes where each field ends,
 * then hands out views into that buffer. For files, refill() keeps more than a whole record's
 * bytes ahead of the read position. Once fail() records a problem, the position jumps to the end,
 * so no further record is produced.
 */
#include "base/DelimitedText.h"

#include "base/Text.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace kestrova::base {

namespace {

std::string sizeText(std::size_t bytes) {
    // Sizes are truncated to whole units: 1.5 MB shows as "1 MB", and the default record limit
    // shows as "256 KB".
    if (bytes >= (1u << 20)) return std::to_string(bytes >> 20) + " MB";
    if (bytes >= (1u << 10)) return std::to_string(bytes >> 10) + " KB";
    return std::to_string(bytes) + " bytes";
}

// A byte no text file holds: NUL and the control characters other than TAB, LF and CR.
bool binaryByte(unsigned char c) { return c < 0x20 && c != '\t' && c != '\n' && c != '\r'; }

} // namespace

char detectDelimiter(std::string_view line) {
    std::size_t commas = 0, semicolons = 0, tabs = 0;
    bool quoted = false;
    for (char c : line) {
        // Only the first line counts; a quote toggles whether separators are counted, so
        // "a;\"b,c\";d" has two semicolons and no commas.
        if (c == '\n') break;
        if (c == '"') quoted = !quoted;
        else if (quoted) continue;
        else if (c == ',') ++commas;
        else if (c == ';') ++semicolons;
        else if (c == '\t') ++tabs;
    }
    // TAB wins only if at least one occurs; with no separators at all the result is ','.
    if (tabs && tabs >= commas && tabs >= semicolons) return '\t';
    if (semicolons && semicolons >= commas) return ';';
    return ',';
}

DelimitedReader::DelimitedReader(std::string_view text, const DelimitedLimits& limits)
    : text_(text), limits_(limits), size_(text.size()) {
    start();
}

DelimitedReader::DelimitedReader(const File& file, const DelimitedLimits& limits) : limits_(limits) {
    std::error_code ec;
    const std::filesystem::path p(file.path);
    if (!std::filesystem::is_regular_file(p, ec)) {
        fail(0, file.path + " is not a file that can be read.");
        return;
    }
    const auto size = std::filesystem::file_size(p, ec);
    // An oversized file is never opened and no problem is set here; start() reports the size,
    // since more_ stays false.
    if (!ec && size <= limits_.fileBytes) file_.open(p, std::ios::binary);
    if (ec || (size <= limits_.fileBytes && !file_)) {
        fail(0, file.path + " cannot be read.");
        return;
    }
    size_ = static_cast<std::size_t>(size);
    more_ = size_ <= limits_.fileBytes;
    refill();
    start();
}

void DelimitedReader::refill() {
    if (!more_ || text_.size() - pos_ > limits_.recordBytes + 1) return;
    // A block holds at least two records of the largest size, so that a record is always
    // whole in it or over the limit.
    constexpr std::size_t kBlock = 1u << 20;
    // With the default record limit, two records take 524292 bytes, so the one-megabyte block size
    // applies.
    const std::size_t want = std::max(kBlock, 2 * (limits_.recordBytes + 2));
    // Bytes already consumed are dropped and their count is moved into offset_, so position()
    // stays correct.
    block_.erase(0, pos_);
    offset_ += pos_;
    pos_ = 0;
    const std::size_t have = block_.size();
    // No more than the size the file had when it was opened: one that grows is read no further.
    const std::size_t room = std::min(want - have, size_ - offset_ - have);
    block_.resize(have + room);
    file_.read(block_.data() + have, static_cast<std::streamsize>(room));
    const auto got = static_cast<std::size_t>(std::max<std::streamsize>(file_.gcount(), 0));
    block_.resize(have + got);
    // A short read or a block that reaches the recorded size means nothing is left to read.
    if (got < room || offset_ + block_.size() >= size_) more_ = false;
    // The view is rebound after every resize, because the block's storage may have moved.
    text_ = block_;
}

void DelimitedReader::start() {
    // A problem from the file constructor stops everything here.
    if (!problem_.empty()) return;
    if (size_ > limits_.fileBytes) {
        fail(0, "The file is larger than " + sizeText(limits_.fileBytes) + ": no export of a tracker is that large.");
        return;
    }
    if (text_.starts_with("\xEF\xBB\xBF")) pos_ = 3;
    // Detection sees at most one record's worth of bytes after the mark.
    delimiter_ = detectDelimiter(text_.substr(pos_, std::min<std::size_t>(text_.size() - pos_, limits_.recordBytes)));
    Record r;
    if (!readRecord(r)) {
        if (problem_.empty()) fail(0, "The file is empty: it has no header line.");
        return;
    }
    for (auto f : r.fields) header_.push_back(trimmed(f));
}

bool DelimitedReader::fail(std::size_t line, const std::string& why) {
    // The position jumps to the end and no more blocks are read, so every later read finds
    // nothing; returning false allows "return fail(...)".
    problem_ = line ? "Line " + std::to_string(line) + ": " + why : why;
    pos_ = text_.size();
    more_ = false;
    return false;
}

bool DelimitedReader::quotedFieldAhead() const {
    // A field that starts with a quote is a quoted field when its closing quote ends it; a text
    // like "Big" burger in a file that quotes nothing keeps its quotes as characters.
    const std::size_t n = std::min(text_.size(), pos_ + limits_.recordBytes + 1);
    for (std::size_t i = pos_ + 1; i < n; ++i) {
        if (text_[i] != '"') continue;
        if (i + 1 < text_.size() && text_[i + 1] == '"') {
            ++i;
            continue;
        }
        // The field counts as quoted only if its closing quote is followed by the delimiter, a
        // line end or the end of the text.
        return i + 1 >= text_.size() || text_[i + 1] == delimiter_ || text_[i + 1] == '\n' || text_[i + 1] == '\r';
    }
    // An unclosed quote opens a quoted field, so the reader then reports a quote that is never
    // closed or a record that is too long.
    return true;   // never closed: said as such
}

bool DelimitedReader::next(Record& record) { return problem_.empty() && readRecord(record); }

bool DelimitedReader::readRecord(Record& record) {
    for (;;) {
        refill();
        const std::size_t n = text_.size();
        // Empty lines between records are no records.
        while (pos_ < n && (text_[pos_] == '\n' || text_[pos_] == '\r')) {
            if (text_[pos_] == '\n') ++line_;
            ++pos_;
        }
        // A whole record ahead, or the end of the file.
        if (more_ && n - pos_ <= limits_.recordBytes + 1) continue;
        if (pos_ >= n) return false;
        buffer_.clear();
        ends_.clear();
        // The line is taken after the blank lines are skipped, so it is where the record's first
        // byte lies.
        record.line = line_;
        const std::size_t start = pos_;
        bool quoted = false, fieldStart = true;
        std::size_t fieldBegin = 0;
        while (pos_ < n) {
            const char c = text_[pos_];
            // Every byte is checked, inside quotes as well as outside.
            if (binaryByte(static_cast<unsigned char>(c)))
                return fail(line_, "the file holds binary data (a control byte): it is no text export.");
            // The limit applies to the record's raw bytes, quotes included; the check runs on each
            // byte, and the fast path below stops one byte past the limit, so a long field still
            // reaches it.
            if (pos_ - start > limits_.recordBytes)
                return fail(record.line, "a line longer than " + sizeText(limits_.recordBytes) +
                                             ": this is no export of a tracker.");
            if (quoted) {
                if (c == '"') {
                    // A doubled quote inside quotes yields one quote character.
                    if (pos_ + 1 < n && text_[pos_ + 1] == '"') {
                        buffer_ += '"';
                        pos_ += 2;
                        continue;
                    }
                    // Text after the closing quote joins the same field: "a"b gives ab.
                    quoted = false;
                } else {
                    // A line break inside quotes stays in the field and still advances the line
                    // count.
                    if (c == '\n') ++line_;
                    buffer_ += c;
                }
                ++pos_;
                continue;
            }
            // A quote opens a quoted field only at the start of a field; a quote anywhere else is
            // kept as a character.
            if (c == '"' && fieldStart && quotedFieldAhead()) {
                quoted = true;
                fieldStart = false;
                ++pos_;
                continue;
            }
            if (c != delimiter_ && c != '\n' && c != '\r') {
                // The rest of an unquoted field in one piece, up to the record's limit or a byte
                // the checks above must see.
                const std::size_t limit = std::min(n, start + limits_.recordBytes + 1);
                std::size_t end = pos_ + 1;
                while (end < limit) {
                    const char d = text_[end];
                    // The scan stops before a control byte so that the check at the top of the
                    // loop rejects it.
                    if (d == delimiter_ || d == '\n' || d == '\r' || binaryByte(static_cast<unsigned char>(d))) break;
                    ++end;
                }
                buffer_.append(text_.data() + pos_, end - pos_);
                fieldStart = false;
                pos_ = end;
                continue;
            }
            // The field limit applies to the unquoted text in buffer_.
            if (buffer_.size() - fieldBegin > limits_.fieldBytes)
                return fail(record.line, "a field longer than " + sizeText(limits_.fieldBytes) + ".");
            // Field ends are stored as offsets, not views, because buffer_ may reallocate while it
            // grows.
            ends_.push_back(buffer_.size());
            if (ends_.size() > limits_.columns)
                return fail(record.line, "more than " + std::to_string(limits_.columns) + " columns.");
            fieldBegin = buffer_.size();
            fieldStart = true;
            if (c == delimiter_) {
                ++pos_;
                continue;
            }
            break;   // the line end stays for the skip above, which counts it
        }
        if (quoted) return fail(record.line, "a quoted field is never closed.");
        // When the text ends without a line end, the last field has not been closed yet. After a
        // trailing delimiter it is empty, so "a,b," gives three fields.
        if (pos_ >= n) {
            if (buffer_.size() - fieldBegin > limits_.fieldBytes)
                return fail(record.line, "a field longer than " + sizeText(limits_.fieldBytes) + ".");
            ends_.push_back(buffer_.size());
        }
        record.fields.clear();
        std::size_t from = 0;
        for (std::size_t e : ends_) {
            // The views point into buffer_, which the next record clears.
            record.fields.emplace_back(buffer_.data() + from, e - from);
            from = e;
        }
        return true;
    }
}

std::optional<std::string> readBoundedFile(const std::string& path, std::size_t maxBytes, std::string& problem) {
    std::error_code ec;
    const std::filesystem::path p(path);
    if (!std::filesystem::is_regular_file(p, ec)) {
        problem = path + " is not a file that can be read.";
        return std::nullopt;
    }
    const auto size = std::filesystem::file_size(p, ec);
    if (ec) {
        problem = path + " cannot be read.";
        return std::nullopt;
    }
    // The size is checked before anything is allocated, so an oversized file costs no memory.
    if (size > maxBytes) {
        problem = "The file is larger than " + sizeText(maxBytes) + ": no export of a tracker is that large.";
        return std::nullopt;
    }
    std::ifstream in(p, std::ios::binary);
    std::string text(static_cast<std::size_t>(size), '\0');
    // A read shorter than the size measured beforehand counts as a failure.
    if (!in.read(text.data(), static_cast<std::streamsize>(size))) {
        problem = path + " cannot be read.";
        return std::nullopt;
    }
    return text;
}

std::optional<double> delimitedNumber(std::string_view field, bool decimalComma) {
    while (!field.empty() && (field.front() == ' ' || field.front() == '\t')) field.remove_prefix(1);
    while (!field.empty() && (field.back() == ' ' || field.back() == '\t')) field.remove_suffix(1);
    if (field.empty()) return std::nullopt;
    char buf[64];
    // Fields of 64 characters or more are refused, leaving room in the stack buffer.
    if (field.size() >= sizeof buf) return std::nullopt;
    std::size_t len = 0;
    bool negative = false, digit = false, point = false;
    std::size_t i = 0;
    // The sign is taken off here and applied at the end, since from_chars accepts no leading '+'.
    if (field[0] == '+' || field[0] == '-') {
        negative = field[0] == '-';
        i = 1;
    }
    for (; i < field.size(); ++i) {
        char c = field[i];
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if ((c == '.' || (decimalComma && c == ',')) && !point) {
            point = true;
            c = '.';
        } else {
            return std::nullopt;
        }
        buf[len++] = c;
    }
    if (!digit) return std::nullopt;
    double v = 0;
    const auto [end, ec] = std::from_chars(buf, buf + len, v);
    // The whole copied text must be consumed, or the field is refused.
    if (ec != std::errc() || end != buf + len) return std::nullopt;
    return negative ? -v : v;
}

} // namespace kestrova::base
