// Fuzzes the PNG writer's compression: any bytes, handed over in pieces of any size, come back
// exactly from zlib's inflation of the stream (checksum included).
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "fuzz_input.h"
#include "qj_divo/device/png_deflate.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    QJ_FuzzInput input(data, size);
    // The first byte sets the piece size; the bytes after it are both the data and, repeated, runs.
    const std::size_t piece = 1 + input.Byte() * 37;
    const std::size_t repeat = 1 + input.Byte() % 64;
    std::vector<unsigned char> bytes;
    while (!input.Empty()) {
        const unsigned char byte = input.Byte();
        const std::size_t times = (byte & 0x80) != 0 ? repeat : 1;
        bytes.insert(bytes.end(), times, byte);
    }

    QJ_PngDeflate deflate;
    for (std::size_t done = 0; done < bytes.size(); done += piece) {
        deflate.Add(bytes.data() + done, std::min(piece, bytes.size() - done));
    }
    deflate.Finish();

    const std::vector<unsigned char> &stream = deflate.Output();
    std::vector<unsigned char> inflated(bytes.size() + 1);
    uLongf inflatedSize = static_cast<uLongf>(inflated.size());
    QJ_FUZZ_CHECK(uncompress(inflated.data(), &inflatedSize, stream.data(), static_cast<uLong>(stream.size())) == Z_OK);
    QJ_FUZZ_CHECK(inflatedSize == bytes.size());
    QJ_FUZZ_CHECK(std::equal(bytes.begin(), bytes.end(), inflated.begin()));
    return 0;
}
