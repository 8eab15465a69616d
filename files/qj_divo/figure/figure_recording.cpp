// The compact recording: every call as an op code and its ints in one stream, texts and fonts
// beside it; text measured on a one-pixel cairo image.
#include "qj_divo/figure/figure_recording.h"

#include <algorithm>
#include <utility>

namespace {

// COLORREFs keep 24 bits, so they fit an int unchanged.
std::int32_t ColorInt(unsigned long color)
{
    // The mask also keeps the stored value non-negative, so Replay's cast back to unsigned long
    // gives the same colour: 0xFF112233 is stored as 0x112233 and comes back as that. A negative
    // int would be sign-extended where long is wider.
    return static_cast<std::int32_t>(color & 0xFFFFFF);
}

}  // namespace

// No recorded drawing reaches measure_; it receives only the font selections and the text
// measurements.
QJ_CairoMeasuredRecording::QJ_CairoMeasuredRecording() : measure_(QJ_CairoOutput::Png(1, 1)) {}

// The layout is the op, the count, then x and y for each point, so three points take 1 + 1 + 6 = 8
// ints. A null or empty list adds nothing at all, so Replay finds a positive count after these
// ops.
void QJ_CairoMeasuredRecording::PushPoints(Op op, const loc *points, int count)
{
    if (points == nullptr || count <= 0) {
        return;
    }
    Push(op);
    stream_.push_back(count);
    for (int i = 0; i < count; ++i) {
        stream_.push_back(points[i].x);
        stream_.push_back(points[i].y);
    }
}

void QJ_CairoMeasuredRecording::Polyline(const loc *points, int count)
{
    PushPoints(Op::Polyline, points, count);
}

void QJ_CairoMeasuredRecording::Polygon(const loc *points, int count)
{
    PushPoints(Op::Polygon, points, count);
}

void QJ_CairoMeasuredRecording::PolyBezier(const loc *points, int count)
{
    PushPoints(Op::PolyBezier, points, count);
}

void QJ_CairoMeasuredRecording::PolylineTo(const loc *points, int count)
{
    PushPoints(Op::PolylineTo, points, count);
    if (points != nullptr && count > 0) {
        KeepPosition(points[count - 1]);
    }
}

void QJ_CairoMeasuredRecording::PolyPolygon(const loc *points, const int *pointCounts, int polygonCount)
{
    // The total is checked before anything is pushed, so a refused call leaves no half-written
    // entry in the stream.
    const int total = QJ_PolyPolygonPointTotal(points, pointCounts, polygonCount);
    if (total <= 0) {
        return;
    }
    Push(Op::PolyPolygon);
    // The point total is not stored, as Replay sums the counts again. Polygons of 3 and 4 points
    // take 1 op, 1 polygon count, 2 counts and 14 coordinates: 18 ints.
    stream_.push_back(polygonCount);
    stream_.insert(stream_.end(), pointCounts, pointCounts + polygonCount);
    for (int i = 0; i < total; ++i) {
        stream_.push_back(points[i].x);
        stream_.push_back(points[i].y);
    }
}

void QJ_CairoMeasuredRecording::TextOut(int x, int y, const char *text, std::size_t length)
{
    if (text == nullptr || length == 0) {
        return;
    }
    Push(Op::Text);
    stream_.push_back(x);
    stream_.push_back(y);
    // The index is taken before the text is appended, so it names the new entry. The text is
    // copied by length: it needs no terminating zero, and the caller's buffer may go once the call
    // returns.
    stream_.push_back(static_cast<std::int32_t>(texts_.size()));
    texts_.emplace_back(text, length);
}

void QJ_CairoMeasuredRecording::DrawImage(int left, int top, int width, int height, const QJ_ImageView &image)
{
    if (image.Empty() || width <= 0 || height <= 0) {
        return;
    }
    QJ_Image copy(image.width, image.height);
    for (int y = 0; y < image.height; ++y) {
        std::copy_n(image.pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width), image.width,
                    copy.Row(y));
    }
    Push(Op::Image);
    stream_.push_back(left);
    stream_.push_back(top);
    stream_.push_back(width);
    stream_.push_back(height);
    stream_.push_back(static_cast<std::int32_t>(images_.size()));
    images_.push_back(std::move(copy));
}

void QJ_CairoMeasuredRecording::SetPixel(int x, int y, unsigned long color)
{
    Push(Op::SetPixel);
    stream_.push_back(x);
    stream_.push_back(y);
    stream_.push_back(ColorInt(color));
}

void QJ_CairoMeasuredRecording::MoveTo(int x, int y)
{
    Push(Op::MoveTo);
    stream_.push_back(x);
    stream_.push_back(y);
    KeepPosition(loc(x, y));
}

void QJ_CairoMeasuredRecording::LineTo(int x, int y)
{
    Push(Op::LineTo);
    stream_.push_back(x);
    stream_.push_back(y);
    KeepPosition(loc(x, y));
}

void QJ_CairoMeasuredRecording::SelectPen(const QJ_Pen &pen)
{
    Push(Op::Pen);
    // Replay reads these back by place as colour, style and width; a change of order here needs
    // the same change there.
    stream_.push_back(ColorInt(pen.color));
    stream_.push_back(pen.style);
    stream_.push_back(pen.width);
}

void QJ_CairoMeasuredRecording::SelectBrush(const QJ_Brush &brush)
{
    Push(Op::Brush);
    stream_.push_back(ColorInt(brush.color));
    stream_.push_back(brush.style);
}

void QJ_CairoMeasuredRecording::SelectFont(const QJ_Font &font)
{
    Push(Op::Font);
    stream_.push_back(static_cast<std::int32_t>(fonts_.size()));
    fonts_.push_back(font);
    // The font goes to the measuring device at once, so that a later TextHeight or TextWidth uses
    // the font that will be current at that point of the replay.
    measure_.Device().SelectFont(font);
}

void QJ_CairoMeasuredRecording::SetTextJustify(int along, int across)
{
    Push(Op::Justify);
    stream_.push_back(along);
    stream_.push_back(across);
}

int QJ_CairoMeasuredRecording::TextHeight()
{
    // Measuring adds nothing to the stream; the answer depends on the last font selected.
    return measure_.Device().TextHeight();
}

int QJ_CairoMeasuredRecording::TextWidth(const char *text, std::size_t length)
{
    return measure_.Device().TextWidth(text, length);
}

void QJ_CairoMeasuredRecording::Replay(QJ_DeviceContext &target) const
{
    std::vector<loc> points;
    std::vector<int> counts;
    const std::int32_t *at = stream_.data();
    const std::int32_t *const end = at + stream_.size();
    auto readPoints = [&](int count) {
        points.resize(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            points[i] = loc(at[0], at[1]);
            at += 2;
        }
    };
    while (at < end) {
        const Op op = static_cast<Op>(*at++);
        switch (op) {
            case Op::SetPixel:
                target.SetPixel(at[0], at[1], static_cast<unsigned long>(at[2]));
                at += 3;
                break;
            case Op::MoveTo:
                target.MoveTo(at[0], at[1]);
                at += 2;
                break;
            case Op::LineTo:
                target.LineTo(at[0], at[1]);
                at += 2;
                break;
            case Op::Polyline:
            case Op::PolylineTo:
            case Op::Polygon:
            case Op::PolyBezier: {
                const int count = *at++;
                readPoints(count);
                if (op == Op::Polyline) {
                    target.Polyline(points.data(), count);
                } else if (op == Op::PolylineTo) {
                    target.PolylineTo(points.data(), count);
                } else if (op == Op::Polygon) {
                    target.Polygon(points.data(), count);
                } else {
                    target.PolyBezier(points.data(), count);
                }
                break;
            }
            case Op::PolyPolygon: {
                const int polygons = *at++;
                counts.assign(at, at + polygons);
                at += polygons;
                int total = 0;
                for (const int count : counts) {
                    total += count;
                }
                readPoints(total);
                target.PolyPolygon(points.data(), counts.data(), polygons);
                break;
            }
            case Op::Pen:
                target.SelectPen(QJ_Pen{static_cast<unsigned long>(at[0]), at[1], at[2]});
                at += 3;
                break;
            case Op::Brush:
                target.SelectBrush(QJ_Brush{static_cast<unsigned long>(at[0]), at[1]});
                at += 2;
                break;
            case Op::Font:
                target.SelectFont(fonts_[static_cast<std::size_t>(at[0])]);
                at += 1;
                break;
            case Op::Justify:
                target.SetTextJustify(at[0], at[1]);
                at += 2;
                break;
            case Op::Text: {
                const std::string &text = texts_[static_cast<std::size_t>(at[2])];
                target.TextOut(at[0], at[1], text.data(), text.size());
                at += 3;
                break;
            }
            case Op::Image:
                target.DrawImage(at[0], at[1], at[2], at[3], images_[static_cast<std::size_t>(at[4])].View());
                at += 5;
                break;
        }
    }
}
