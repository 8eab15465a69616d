// Blocks of pixels for the device context's image primitive: a view of the caller's pixels, an
// image that owns its pixels, and the nearest-neighbour rule every device scales them by.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// w x h pixels the caller keeps, row by row from the top row, each row left to right: pixel (x, y)
// is pixels[y * width + x]. Each pixel is a COLORREF (0x00BBGGRR, as every colour of the device
// context): only its low 24 bits count and every pixel is opaque. A view with a null array or a
// width or height of 0 or less is empty and draws nothing; otherwise the array holds at least
// width * height pixels.
struct QJ_ImageView {
    const std::uint32_t *pixels = nullptr;
    int width = 0;
    int height = 0;

    bool Empty() const { return pixels == nullptr || width <= 0 || height <= 0; }
    std::uint32_t At(int x, int y) const
    {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
    }
};

// An image that owns its pixels (COLORREFs, as QJ_ImageView): a value type.
class QJ_Image {
public:
    QJ_Image() = default;
    // width x height pixels of one colour; sizes of 0 or less give the empty image.
    QJ_Image(int width, int height, std::uint32_t color = 0);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return pixels_.empty(); }
    std::uint32_t At(int x, int y) const { return pixels_[Index(x, y)]; }
    void Set(int x, int y, std::uint32_t color) { pixels_[Index(x, y)] = color; }
    // Row y, width pixels.
    std::uint32_t *Row(int y) { return pixels_.data() + Index(0, y); }
    const std::uint32_t *Row(int y) const { return pixels_.data() + Index(0, y); }
    const std::vector<std::uint32_t> &Pixels() const { return pixels_; }
    QJ_ImageView View() const { return {pixels_.data(), width_, height_}; }

    friend bool operator==(const QJ_Image &, const QJ_Image &) = default;

private:
    std::size_t Index(int x, int y) const
    {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
};

// Nearest-neighbour scaling of `count` source pixels onto `size` destination pixels (both at
// least 1): destination pixel i shows the source pixel under its centre, source pixel
// floor((i + 0.5) * count / size), and a centre on the edge between two source pixels shows the
// first of them (the way cairo's nearest filter breaks the tie). Exact in integers.
inline int QJ_NearestSource(long long i, int count, long long size)
{
    const unsigned long long top =
        (2 * static_cast<unsigned long long>(i) + 1) * static_cast<unsigned long long>(count);
    return static_cast<int>((top - 1) / (2 * static_cast<unsigned long long>(size)));
}

// The first destination pixel that shows source pixel s (0 to count): the inverse of
// QJ_NearestSource, size for s == count. Source pixels of a downscaled image that no destination
// pixel shows start where the next one starts.
inline long long QJ_FirstShowing(int s, int count, long long size)
{
    // The smallest i with (2i + 1) * count - 1 >= 2 * size * s.
    const long long need = 2 * size * static_cast<long long>(s) + 1 - count;
    if (need <= 0) {
        return 0;
    }
    const long long twice = 2 * static_cast<long long>(count);
    const long long i = (need + twice - 1) / twice;
    return i < size ? i : size;
}

// The checksum of a view's pixels (32-bit FNV-1a over the red, green and blue bytes of each pixel
// in order): what the recording device records of an image. 0 for an empty view.
std::uint32_t QJ_ImageChecksum(const QJ_ImageView &image);
