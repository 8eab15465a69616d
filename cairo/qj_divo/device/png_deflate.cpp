// Run-length deflate with Huffman codes fitted to each block (RFC 1951), in a zlib stream (RFC 1950).
#include "qj_divo/device/png_deflate.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <queue>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Tokens of one block; zlib's own run-length strategy uses as many.
constexpr std::size_t blockTokens = 16384;
constexpr int minMatch = 3;
constexpr int maxMatch = 258;
constexpr int endOfBlock = 256;
constexpr int literalLengthCodes = 286;
constexpr int codeLengthCodes = 19;
constexpr int maxCodeBits = 15;
constexpr int maxCodeLengthBits = 7;
// Adler-32 sums are reduced after at most this many bytes (zlib's NMAX: they stay within 32 bits).
constexpr std::size_t adlerBlock = 5552;
constexpr std::uint32_t adlerBase = 65521;

// The length code (257-285), its extra bits and their value, of each match length.
struct LengthCode {
    std::uint16_t code;
    std::uint8_t extraBits;
    std::uint16_t extra;
};

const std::array<LengthCode, maxMatch + 1> &LengthCodes()
{
    static const std::array<LengthCode, maxMatch + 1> codes = [] {
        constexpr int base[] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
        constexpr int extraBits[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                     2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
        std::array<LengthCode, maxMatch + 1> table = {};
        for (int code = 0; code < 29; ++code) {
            const int last = code == 28 ? maxMatch : std::min(base[code] + (1 << extraBits[code]) - 1, maxMatch - 1);
            for (int length = base[code]; length <= last; ++length) {
                table[static_cast<std::size_t>(length)] = {static_cast<std::uint16_t>(257 + code),
                                                           static_cast<std::uint8_t>(extraBits[code]),
                                                           static_cast<std::uint16_t>(length - base[code])};
            }
        }
        return table;
    }();
    return codes;
}

// Huffman code lengths of at most maxBits for the symbols of nonzero frequency. One symbol
// alone gets length 1. Where the best code is deeper than maxBits, the frequencies are flattened
// (halved, keeping them above zero) until it is not.
void CodeLengths(std::vector<std::uint32_t> frequencies, int maxBits, std::vector<std::uint8_t> &lengths)
{
    const std::size_t count = frequencies.size();
    lengths.assign(count, 0);
    std::vector<int> used;
    for (std::size_t symbol = 0; symbol < count; ++symbol) {
        if (frequencies[symbol] != 0) {
            used.push_back(static_cast<int>(symbol));
        }
    }
    if (used.empty()) {
        return;
    }
    if (used.size() == 1) {
        lengths[static_cast<std::size_t>(used[0])] = 1;
        return;
    }
    std::vector<int> parent(2 * used.size());
    for (;;) {
        using Node = std::pair<std::uint64_t, int>;  // weight, node (leaves first, then inner nodes)
        std::priority_queue<Node, std::vector<Node>, std::greater<>> queue;
        for (std::size_t leaf = 0; leaf < used.size(); ++leaf) {
            queue.push({frequencies[static_cast<std::size_t>(used[leaf])], static_cast<int>(leaf)});
        }
        int next = static_cast<int>(used.size());
        while (queue.size() > 1) {
            const Node a = queue.top();
            queue.pop();
            const Node b = queue.top();
            queue.pop();
            parent[static_cast<std::size_t>(a.second)] = next;
            parent[static_cast<std::size_t>(b.second)] = next;
            queue.push({a.first + b.first, next++});
        }
        const int root = next - 1;
        // Inner nodes are made after their children, so depths are known walking down from the root.
        std::vector<int> depth(static_cast<std::size_t>(next), 0);
        int deepest = 0;
        for (int node = root - 1; node >= 0; --node) {
            depth[static_cast<std::size_t>(node)] =
                depth[static_cast<std::size_t>(parent[static_cast<std::size_t>(node)])] + 1;
            if (node < static_cast<int>(used.size())) {
                deepest = std::max(deepest, depth[static_cast<std::size_t>(node)]);
            }
        }
        if (deepest <= maxBits) {
            for (std::size_t leaf = 0; leaf < used.size(); ++leaf) {
                lengths[static_cast<std::size_t>(used[leaf])] = static_cast<std::uint8_t>(depth[leaf]);
            }
            return;
        }
        for (const int symbol : used) {
            std::uint32_t &frequency = frequencies[static_cast<std::size_t>(symbol)];
            frequency = frequency / 2 + 1;
        }
    }
}

// The canonical codes of the lengths (RFC 1951, 3.2.2), bit-reversed for the LSB-first stream.
void CanonicalCodes(const std::vector<std::uint8_t> &lengths, std::vector<std::uint16_t> &codes)
{
    int lengthCount[maxCodeBits + 1] = {};
    for (const std::uint8_t length : lengths) {
        ++lengthCount[length];
    }
    lengthCount[0] = 0;
    int nextCode[maxCodeBits + 2] = {};
    int code = 0;
    for (int bits = 1; bits <= maxCodeBits; ++bits) {
        code = (code + lengthCount[bits - 1]) << 1;
        nextCode[bits] = code;
    }
    codes.assign(lengths.size(), 0);
    for (std::size_t symbol = 0; symbol < lengths.size(); ++symbol) {
        const int length = lengths[symbol];
        if (length == 0) {
            continue;
        }
        const int value = nextCode[length]++;
        int reversed = 0;
        for (int bit = 0; bit < length; ++bit) {
            reversed |= ((value >> bit) & 1) << (length - 1 - bit);
        }
        codes[symbol] = static_cast<std::uint16_t>(reversed);
    }
}

// The code lengths of both alphabets as code-length symbols (0-18) with their extra values.
struct LengthSymbol {
    std::uint8_t symbol;
    std::uint8_t extra;
};

void RunLengthCoded(const std::vector<std::uint8_t> &lengths, std::vector<LengthSymbol> &symbols)
{
    symbols.clear();
    std::size_t i = 0;
    while (i < lengths.size()) {
        const std::uint8_t length = lengths[i];
        std::size_t run = 1;
        while (i + run < lengths.size() && lengths[i + run] == length) {
            ++run;
        }
        i += run;
        if (length == 0) {
            while (run >= 11) {
                const std::size_t part = std::min<std::size_t>(run, 138);
                symbols.push_back({18, static_cast<std::uint8_t>(part - 11)});
                run -= part;
            }
            if (run >= 3) {
                symbols.push_back({17, static_cast<std::uint8_t>(run - 3)});
                run = 0;
            }
        } else {
            symbols.push_back({length, 0});
            --run;
            while (run >= 3) {
                const std::size_t part = std::min<std::size_t>(run, 6);
                symbols.push_back({16, static_cast<std::uint8_t>(part - 3)});
                run -= part;
            }
        }
        for (; run > 0; --run) {
            symbols.push_back({length, 0});
        }
    }
}

// Adds at most adlerBlock bytes to the Adler-32 sums a and b (each below adlerBase).
void AddToAdler(const unsigned char *bytes, std::size_t size, std::uint32_t &a, std::uint32_t &b)
{
    std::uint64_t sumA = a;
    std::uint64_t sumB = b;
    std::size_t i = 0;
#if defined(__SSE2__)
    // Sixteen bytes at a time: each block adds its bytes to a, and to b sixteen times the a
    // before it plus its bytes weighted by how many of the block's sums they enter (16 to 1).
    const std::size_t blocks = size / 16;
    if (blocks > 0) {
        const __m128i zero = _mm_setzero_si128();
        const __m128i firstWeights = _mm_setr_epi16(16, 15, 14, 13, 12, 11, 10, 9);
        const __m128i lastWeights = _mm_setr_epi16(8, 7, 6, 5, 4, 3, 2, 1);
        __m128i bytesSum = zero;     // the bytes so far, in two 64-bit lanes
        __m128i prefixSum = zero;    // bytesSum before each block, added up, in two 64-bit lanes
        __m128i weightedSum = zero;  // the weighted bytes, in four 32-bit lanes
        for (std::size_t block = 0; block < blocks; ++block) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes + block * 16));
            prefixSum = _mm_add_epi64(prefixSum, bytesSum);
            bytesSum = _mm_add_epi64(bytesSum, _mm_sad_epu8(v, zero));
            weightedSum = _mm_add_epi32(weightedSum, _mm_madd_epi16(_mm_unpacklo_epi8(v, zero), firstWeights));
            weightedSum = _mm_add_epi32(weightedSum, _mm_madd_epi16(_mm_unpackhi_epi8(v, zero), lastWeights));
        }
        alignas(16) std::uint64_t sums[2];
        alignas(16) std::uint64_t prefixes[2];
        alignas(16) std::uint32_t weights[4];
        _mm_store_si128(reinterpret_cast<__m128i *>(sums), bytesSum);
        _mm_store_si128(reinterpret_cast<__m128i *>(prefixes), prefixSum);
        _mm_store_si128(reinterpret_cast<__m128i *>(weights), weightedSum);
        sumB += 16 * (blocks * sumA + prefixes[0] + prefixes[1]) + weights[0] + weights[1] + weights[2] + weights[3];
        sumA += sums[0] + sums[1];
        i = blocks * 16;
    }
#endif
    for (; i < size; ++i) {
        sumA += bytes[i];
        sumB += sumA;
    }
    a = static_cast<std::uint32_t>(sumA % adlerBase);
    b = static_cast<std::uint32_t>(sumB % adlerBase);
}

}  // namespace

QJ_PngDeflate::QJ_PngDeflate()
{
    tokens_.reserve(blockTokens);
    // The zlib header: deflate with a 32 KiB window, the fastest compression level.
    out_.push_back(0x78);
    out_.push_back(0x01);
}

void QJ_PngDeflate::Add(const unsigned char *data, std::size_t size)
{
    for (std::size_t done = 0; done < size;) {
        const std::size_t part = std::min(size - done, adlerBlock);
        AddToAdler(data + done, part, adlerA_, adlerB_);
        done += part;
    }

    std::size_t i = 0;
    while (i < size) {
        if (hasPrevious_ && data[i] == previous_) {
            const std::uint64_t pattern = previous_ * 0x0101010101010101ULL;
            std::size_t end = i + 1;
            std::uint64_t word = 0;
            while (end + sizeof word <= size && (std::memcpy(&word, data + end, sizeof word), word == pattern)) {
                end += sizeof word;
            }
            while (end < size && data[end] == previous_) {
                ++end;
            }
            run_ += end - i;
            i = end;
            continue;
        }
        EndRun();
        Literal(data[i]);
        previous_ = data[i];
        hasPrevious_ = true;
        ++i;
    }
}

void QJ_PngDeflate::Finish()
{
    EndRun();
    WriteBlock(true);
    if (bitCount_ > 0) {
        PutBits(0, 8 - bitCount_ % 8);
    }
    const std::uint32_t adler = (adlerB_ << 16) | adlerA_;
    for (int shift = 24; shift >= 0; shift -= 8) {
        out_.push_back(static_cast<unsigned char>(adler >> shift));
    }
}

void QJ_PngDeflate::Literal(unsigned char byte)
{
    tokens_.push_back(byte);
    if (tokens_.size() == blockTokens) {
        WriteBlock(false);
    }
}

void QJ_PngDeflate::Match(int length)
{
    tokens_.push_back(static_cast<std::uint16_t>(endOfBlock + 1 + length - minMatch));
    if (tokens_.size() == blockTokens) {
        WriteBlock(false);
    }
}

void QJ_PngDeflate::EndRun()
{
    while (run_ >= static_cast<std::size_t>(minMatch)) {
        const int length = static_cast<int>(std::min<std::size_t>(run_, maxMatch));
        Match(length);
        run_ -= static_cast<std::size_t>(length);
    }
    for (; run_ > 0; --run_) {
        Literal(previous_);
    }
}

void QJ_PngDeflate::PutBits(std::uint32_t bits, int count)
{
    bitBuffer_ |= static_cast<std::uint64_t>(bits) << bitCount_;
    bitCount_ += count;
    while (bitCount_ >= 8) {
        out_.push_back(static_cast<unsigned char>(bitBuffer_));
        bitBuffer_ >>= 8;
        bitCount_ -= 8;
    }
}

void QJ_PngDeflate::WriteBlock(bool last)
{
    const auto &lengthCodes = LengthCodes();
    std::vector<std::uint32_t> literalFrequencies(literalLengthCodes, 0);
    for (const std::uint16_t token : tokens_) {
        ++literalFrequencies[token < endOfBlock ? token : lengthCodes[token - endOfBlock - 1 + minMatch].code];
    }
    literalFrequencies[endOfBlock] = 1;
    std::vector<std::uint8_t> literalLengths;
    CodeLengths(literalFrequencies, maxCodeBits, literalLengths);
    std::vector<std::uint16_t> literalCodes;
    CanonicalCodes(literalLengths, literalCodes);
    // Every match is at distance 1: distance code 0, of length 1 (a lone code, as deflate allows).

    int literalCount = literalLengthCodes;
    while (literalCount > 257 && literalLengths[static_cast<std::size_t>(literalCount - 1)] == 0) {
        --literalCount;
    }
    std::vector<std::uint8_t> allLengths(literalLengths.begin(), literalLengths.begin() + literalCount);
    allLengths.push_back(1);
    std::vector<LengthSymbol> lengthSymbols;
    RunLengthCoded(allLengths, lengthSymbols);
    std::vector<std::uint32_t> lengthFrequencies(codeLengthCodes, 0);
    for (const LengthSymbol &symbol : lengthSymbols) {
        ++lengthFrequencies[symbol.symbol];
    }
    // The code of the code lengths must be complete, so it has at least two symbols.
    if (std::count(lengthFrequencies.begin(), lengthFrequencies.end(), 0U) == codeLengthCodes - 1) {
        ++lengthFrequencies[lengthFrequencies[0] == 0 ? 0 : 1];
    }
    std::vector<std::uint8_t> lengthLengths;
    CodeLengths(lengthFrequencies, maxCodeLengthBits, lengthLengths);
    std::vector<std::uint16_t> lengthCodesOfLengths;
    CanonicalCodes(lengthLengths, lengthCodesOfLengths);
    constexpr int order[codeLengthCodes] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
    int orderCount = codeLengthCodes;
    while (orderCount > 4 && lengthLengths[static_cast<std::size_t>(order[orderCount - 1])] == 0) {
        --orderCount;
    }

    PutBits(last ? 1 : 0, 1);
    PutBits(2, 2);  // dynamic Huffman codes
    PutBits(static_cast<std::uint32_t>(literalCount - 257), 5);
    PutBits(0, 5);  // one distance code
    PutBits(static_cast<std::uint32_t>(orderCount - 4), 4);
    for (int i = 0; i < orderCount; ++i) {
        PutBits(lengthLengths[static_cast<std::size_t>(order[i])], 3);
    }
    constexpr int extraBitsOfLengthSymbol[3] = {2, 3, 7};
    for (const LengthSymbol &symbol : lengthSymbols) {
        PutBits(lengthCodesOfLengths[symbol.symbol], lengthLengths[symbol.symbol]);
        if (symbol.symbol >= 16) {
            PutBits(symbol.extra, extraBitsOfLengthSymbol[symbol.symbol - 16]);
        }
    }

    for (const std::uint16_t token : tokens_) {
        if (token < endOfBlock) {
            PutBits(literalCodes[token], literalLengths[token]);
            continue;
        }
        const LengthCode &code = lengthCodes[token - endOfBlock - 1 + minMatch];
        PutBits(literalCodes[code.code], literalLengths[code.code]);
        if (code.extraBits != 0) {
            PutBits(code.extra, code.extraBits);
        }
        PutBits(0, 1);  // distance code 0: distance 1
    }
    PutBits(literalCodes[endOfBlock], literalLengths[endOfBlock]);
    tokens_.clear();
}
