// The compressed data of a PNG image: a zlib stream of its filtered scanlines.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Compresses bytes into a zlib stream (RFC 1950 around RFC 1951 deflate) the way that suits
// filtered scanlines of charts: a byte repeating the one before it for three or more bytes becomes
// matches at distance 1, every other byte a literal, and each block of tokens gets Huffman codes
// fitted to it. That is the compression of zlib's run-length strategy, without the upkeep of a
// search window, which costs zlib more than the compression itself. Runs continue across Add calls.
class QJ_PngDeflate {
public:
    // Starts the stream with its zlib header.
    QJ_PngDeflate();

    void Add(const unsigned char *data, std::size_t size);
    // Ends the stream: the last block and the Adler-32 checksum. Add may not follow.
    void Finish();
    // The compressed bytes made so far; the caller may take them away (clear them) between calls.
    std::vector<unsigned char> &Output() { return out_; }

private:
    void Literal(unsigned char byte);
    void Match(int length);
    void EndRun();
    void WriteBlock(bool last);
    void PutBits(std::uint32_t bits, int count);

    std::vector<unsigned char> out_;
    std::vector<std::uint16_t> tokens_;  // literals 0-255, matches 257 + (length - 3)
    std::uint64_t bitBuffer_ = 0;
    int bitCount_ = 0;
    bool hasPrevious_ = false;
    unsigned char previous_ = 0;
    std::size_t run_ = 0;  // bytes after the last literal that repeat previous_
    std::uint32_t adlerA_ = 1;
    std::uint32_t adlerB_ = 0;
};
