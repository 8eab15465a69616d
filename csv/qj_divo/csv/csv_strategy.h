// How the CSV readers parse records: the quick path of plain lines in blocks, or record by record.
#pragma once

// Every strategy gives the same table and the same errors.
enum class QJ_CsvStrategy {
    Parallel,   // stretches of plain lines (no quotes) in blocks on up to 8 threads, other records one by one
    OneThread,  // the same on the calling thread only
    ByRecord,   // every record one by one through the general RFC 4180 path
};
