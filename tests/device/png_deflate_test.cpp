// The PNG compression against zlib's decompression: whatever the bytes (runs, noise, skewed
// frequencies that need code lengths limited, runs across calls and blocks), zlib inflates the
// stream, checksum included, to the very bytes given.
#include "qj_divo/device/png_deflate.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// zlib's inflation of a whole stream; empty with ok false when zlib refuses it.
std::vector<unsigned char> Inflate(const std::vector<unsigned char> &stream, std::size_t expected, bool &ok)
{
    std::vector<unsigned char> out(expected + 64);
    uLongf size = static_cast<uLongf>(out.size());
    ok = uncompress(out.data(), &size, stream.data(), static_cast<uLong>(stream.size())) == Z_OK;
    out.resize(ok ? size : 0);
    return out;
}

// A small generator of its own, so that the bytes are the same on every run.
struct Bytes {
    std::uint32_t state = 12345;
    unsigned char Next()
    {
        state = state * 1103515245U + 12345U;
        return static_cast<unsigned char>(state >> 16);
    }
};

std::vector<unsigned char> Noise(std::size_t size)
{
    Bytes bytes;
    std::vector<unsigned char> data(size);
    for (unsigned char &byte : data) {
        byte = bytes.Next();
    }
    return data;
}

// Byte k appears about twice as often as byte k + 1: the best code is deeper than deflate allows.
std::vector<unsigned char> Skewed(std::size_t size)
{
    Bytes bytes;
    std::vector<unsigned char> data(size);
    for (unsigned char &byte : data) {
        unsigned char value = 0;
        while (value < 40 && (bytes.Next() & 1) != 0) {
            ++value;
        }
        byte = value;
    }
    return data;
}

// Runs of every length from 1 to 700 of alternating bytes, then one long run.
std::vector<unsigned char> Runs()
{
    std::vector<unsigned char> data;
    for (int length = 1; length <= 700; ++length) {
        data.insert(data.end(), static_cast<std::size_t>(length), static_cast<unsigned char>(length % 7));
    }
    data.insert(data.end(), 100000, 0);
    return data;
}

TEST(PngDeflate, ZlibInflatesEveryKindOfDataToTheBytesGiven)
{
    struct Case {
        const char *name;
        std::vector<unsigned char> data;
        std::size_t piece;  // bytes per Add call
    };
    const Case cases[] = {
        {"nothing", {}, 1},
        {"one byte", {42}, 1},
        {"two equal bytes", {7, 7}, 1},
        {"zeros", std::vector<unsigned char>(1 << 20, 0), 2401},
        {"noise over many blocks", Noise(200000), 4096},
        {"skewed frequencies", Skewed(300000), 1000},
        {"runs of every length", Runs(), 333},
        {"runs a byte at a time", Runs(), 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QJ_PngDeflate deflate;
        for (std::size_t done = 0; done < c.data.size(); done += c.piece) {
            deflate.Add(c.data.data() + done, std::min(c.piece, c.data.size() - done));
        }
        deflate.Finish();
        bool ok = false;
        const std::vector<unsigned char> inflated = Inflate(deflate.Output(), c.data.size(), ok);
        ASSERT_TRUE(ok) << "zlib refuses the stream";
        EXPECT_TRUE(inflated == c.data) << inflated.size() << " bytes instead of " << c.data.size();
    }
}

TEST(PngDeflate, RunsAndSkewedBytesCompressWell)
{
    QJ_PngDeflate zeros;
    const std::vector<unsigned char> zeroRow(2401, 0);
    for (int row = 0; row < 600; ++row) {
        zeros.Add(zeroRow.data(), zeroRow.size());
    }
    zeros.Finish();
    // 1.44 MB of zeros: one match of 258 bytes costs a couple of bytes at most.
    EXPECT_LT(zeros.Output().size(), 3000U);

    const std::vector<unsigned char> skewed = Skewed(300000);
    QJ_PngDeflate coded;
    coded.Add(skewed.data(), skewed.size());
    coded.Finish();
    // About two bits a byte is the entropy; fitted codes stay near it, a fixed code would take eight.
    EXPECT_LT(coded.Output().size(), skewed.size() / 3);
}

}  // namespace
