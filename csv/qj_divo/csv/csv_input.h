// Where the readers' bytes come from: an open descriptor, text in memory, or a file opened by path
// ("-" standing for standard input), with the input's size when it is known.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "qj_divo/csv/csv_records.h"

class QJ_CsvDescriptorSource : public QJ_CsvByteSource {
public:
    explicit QJ_CsvDescriptorSource(int descriptor) : descriptor_(descriptor) {}
    std::ptrdiff_t Read(char *into, std::size_t capacity) override;

private:
    int descriptor_;
};

class QJ_CsvTextSource : public QJ_CsvByteSource {
public:
    explicit QJ_CsvTextSource(std::string_view text) : text_(text) {}
    std::ptrdiff_t Read(char *into, std::size_t capacity) override;

private:
    std::string_view text_;
};

// The bytes left to read of descriptor when it is a regular file, which bound a table's rows.
std::optional<std::size_t> QJ_CsvBytesLeft(int descriptor);

// The file at path open for reading while this lives; "-" is standard input, which stays open.
class QJ_CsvOpenFile {
public:
    explicit QJ_CsvOpenFile(const std::string &path);
    ~QJ_CsvOpenFile();
    QJ_CsvOpenFile(const QJ_CsvOpenFile &) = delete;
    QJ_CsvOpenFile &operator=(const QJ_CsvOpenFile &) = delete;

    bool Ok() const { return descriptor_ >= 0; }
    int Descriptor() const { return descriptor_; }
    // The name errors give the input: the path, or "<stdin>".
    const std::string &Name() const { return name_; }
    // Why the file could not be opened.
    const QJ_CsvError &Error() const { return error_; }

private:
    int descriptor_ = -1;
    bool owned_ = false;
    std::string name_;
    QJ_CsvError error_;
};
