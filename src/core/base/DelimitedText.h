#pragma once
// Reading delimited text files that other programs write (spreadsheets, trackers' exports, our
// own tab-delimited exports): the delimiter found from the header line (comma, semicolon or
// TAB), fields in double quotes (a quoted field may hold the delimiter, doubled quotes and line
// breaks), a UTF-8 byte-order mark, CR LF or LF line ends. Everything is bounded: a file, a
// record or a field over its limit, or binary data, refuses the whole text with a sentence that
// says why, so a hostile file costs one pass over its bytes and never more memory than itself.
// Fields stay text: nothing is evaluated (a cell "=cmd|..." is those characters).

#include <cstddef>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrova::base {

struct DelimitedLimits {
    std::size_t fileBytes = 256u << 20;    // a decade of a detailed tracker export is a few tens of MB
    std::size_t recordBytes = 256u << 10;  // one line (or quoted record) of fields
    std::size_t fieldBytes = 16u << 10;    // one field
    std::size_t columns = 1000;
};

// The delimiter of a header line: the one of ',', ';' and TAB that occurs most outside
// quotes; TAB on a tie with anything, then ';'. A line without any is one column (',').
char detectDelimiter(std::string_view headerLine);

// Reads the records of a text or a file one at a time: a file is read in blocks as its records
// are, so that no more of it is in memory than a block and one record.
// The first non-empty record is the header (blanks at either end of each name removed);
// empty lines are skipped. After a problem (binary data, a record, field or column count
// over the limits, a quote never closed) no record follows and problem() says why, with the
// line.
class DelimitedReader {
public:
    struct Record {
        std::size_t line = 0;                 // the file's line (1 = first) where the record starts
        std::vector<std::string_view> fields; // valid until the next call of next()
    };

    explicit DelimitedReader(std::string_view text, const DelimitedLimits& limits = {});
    // A file: a regular file of at most limits.fileBytes, or a problem that says why not.
    struct File {
        std::string path;
    };
    explicit DelimitedReader(const File& file, const DelimitedLimits& limits = {});
    DelimitedReader(const DelimitedReader&) = delete;
    DelimitedReader& operator=(const DelimitedReader&) = delete;
    const std::string& problem() const { return problem_; }
    char delimiter() const { return delimiter_; }
    const std::vector<std::string>& header() const { return header_; }
    // The next record; false at the end or after a problem.
    bool next(Record& record);
    // How far the reader is through the text, for progress.
    std::size_t position() const { return offset_ + pos_; }
    std::size_t size() const { return size_; }

private:
    void start();
    // Reads more of a file, keeping what is not read yet, when less than a whole record is ahead.
    void refill();
    bool readRecord(Record& record);
    bool fail(std::size_t line, const std::string& why);
    bool quotedFieldAhead() const;

    std::string_view text_;   // the text, or the block of a file now in memory
    DelimitedLimits limits_;
    std::ifstream file_;
    std::string block_;
    bool more_ = false;       // a file has bytes not yet in the block
    std::size_t offset_ = 0;  // bytes of the file before the block
    std::size_t size_ = 0;
    std::size_t pos_ = 0;
    std::size_t line_ = 1;
    char delimiter_ = ',';
    std::vector<std::string> header_;
    std::string buffer_;
    std::vector<std::size_t> ends_;
    std::string problem_;
};

// A whole file read into memory when it is a regular file of at most `maxBytes`; otherwise
// nothing, and `problem` says why.
std::optional<std::string> readBoundedFile(const std::string& path, std::size_t maxBytes, std::string& problem);

// A number field as trackers write it: blanks at either end ignored, an optional sign, digits
// with one decimal point, or a decimal comma when `decimalComma` (semicolon files). Nothing
// for an empty field or one that is no number.
std::optional<double> delimitedNumber(std::string_view field, bool decimalComma);

} // namespace kestrova::base
