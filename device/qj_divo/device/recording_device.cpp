// The recording device: every call kept as a QJ_Call, readable formatting, and replay.
#include "qj_divo/device/recording_device.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <ostream>
#include <utility>

namespace {

// Keeps the low 32 bits of a colour as an int, so that it fits beside the coordinates in
// QJ_Call::ints. A value with the top bit set becomes negative: 0xFFFFFFFF is recorded as -1.
// ColorFromInt undoes this on replay.
int ColorInt(unsigned long color)
{
    return static_cast<int>(static_cast<std::uint32_t>(color));
}

// The step through uint32_t matters where unsigned long has 64 bits: -1 gives 0xFFFFFFFF again,
// while a direct cast would extend the sign into the upper half.
unsigned long ColorFromInt(int value)
{
    return static_cast<unsigned long>(static_cast<std::uint32_t>(value));
}

// Decides by kind, not by whether the text is empty, so an empty face or measured text still
// prints as "" and stays visible in a failure message.
bool CarriesText(QJ_CallKind kind)
{
    return kind == QJ_CallKind::Font || kind == QJ_CallKind::TextOut || kind == QJ_CallKind::TextWidth;
}

// Escapes line breaks too, as \x0A, so a formatted call stays on one line whatever its text holds.
void AppendQuoted(std::string &out, const std::string &text)
{
    out += '"';
    for (const char c : text) {
        // Unsigned, so that bytes from 0x80 up compare as large values and format as two hex
        // digits: 0xE9 becomes \xE9, not a sign-extended number.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte > 0x7E) {
            // Room for the backslash, the x, two hex digits and the terminating zero.
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned>(byte));
            out += escaped;
        } else {
            out += c;
        }
    }
    out += '"';
}

// The points of a recorded call, starting at ints[first], as an array of loc.
std::vector<loc> PointsOf(const std::vector<int> &ints, std::size_t first)
{
    std::vector<loc> points;
    points.reserve((ints.size() - first) / 2);
    // Takes the ints in pairs up to the end of the vector, so the coordinates must be the last
    // thing a call stores.
    for (std::size_t i = first; i + 1 < ints.size(); i += 2) {
        points.emplace_back(ints[i], ints[i + 1]);
    }
    return points;
}

int PointCount(const std::vector<loc> &points)
{
    return static_cast<int>(std::min<std::size_t>(points.size(), INT_MAX));
}

// Plays one call back. Calls are recorded only by this device, so each has the ints its kind needs,
// and the Image calls their pixels in images, in order.
void ReplayCall(const QJ_Call &call, QJ_DeviceContext &target, const QJ_Image *&image)
{
    // The indices below must match the order in which the recording methods store their ints;
    // change both sides together.
    const std::vector<int> &a = call.ints;
    switch (call.kind) {
        case QJ_CallKind::SetPixel:
            target.SetPixel(a[0], a[1], ColorFromInt(a[2]));
            break;
        case QJ_CallKind::MoveTo:
            target.MoveTo(a[0], a[1]);
            break;
        case QJ_CallKind::LineTo:
            target.LineTo(a[0], a[1]);
            break;
        case QJ_CallKind::Polyline: {
            const std::vector<loc> points = PointsOf(a, 0);
            target.Polyline(points.data(), PointCount(points));
            break;
        }
        case QJ_CallKind::Polygon: {
            const std::vector<loc> points = PointsOf(a, 0);
            target.Polygon(points.data(), PointCount(points));
            break;
        }
        case QJ_CallKind::PolyPolygon: {
            const int polygonCount = a[0];
            // The counts follow the polygon count, and the points follow the counts. For a
            // triangle and a quadrilateral the ints are 2, 3, 4 and then 14 coordinates, so the
            // points start at index 3.
            const auto countsEnd = a.begin() + 1 + polygonCount;
            const std::vector<int> counts(a.begin() + 1, countsEnd);
            const std::vector<loc> points = PointsOf(a, static_cast<std::size_t>(countsEnd - a.begin()));
            target.PolyPolygon(points.data(), counts.data(), polygonCount);
            break;
        }
        case QJ_CallKind::PolyBezier: {
            const std::vector<loc> points = PointsOf(a, 0);
            target.PolyBezier(points.data(), PointCount(points));
            break;
        }
        case QJ_CallKind::Pen:
            // Alpha is recorded only when it is not opaque, so three ints mean an opaque pen; the
            // brush below works the same way with two.
            target.SelectPen(QJ_Pen{ColorFromInt(a[0]), a[1], a[2], a.size() > 3 ? a[3] : QJ_ALPHA_OPAQUE});
            break;
        case QJ_CallKind::Brush:
            target.SelectBrush(QJ_Brush{ColorFromInt(a[0]), a[1], a.size() > 2 ? a[2] : QJ_ALPHA_OPAQUE});
            break;
        case QJ_CallKind::Font: {
            QJ_Font font;
            // Leaves room for the terminator written below, so a face longer than the array is cut
            // instead of running past it.
            const std::size_t faceLength = std::min(call.text.size(), QJ_Font::faceCapacity - 1);
            std::copy_n(call.text.data(), faceLength, font.face);
            font.face[faceLength] = '\0';
            font.height = a[0];
            font.weight = a[1];
            font.horizontal = a[2];
            target.SelectFont(font);
            break;
        }
        case QJ_CallKind::TextJustify:
            target.SetTextJustify(a[0], a[1]);
            break;
        case QJ_CallKind::TextOut:
            target.TextOut(a[0], a[1], call.text.data(), call.text.size());
            break;
        case QJ_CallKind::Image:
            // The view brings the image's own size and pixels, so only the destination is read
            // from the ints; the recorded size and checksum serve comparison and printing.
            target.DrawImage(a[0], a[1], a[2], a[3], image->View());
            // The pointer is the caller's, passed by reference, so the next Image call finds the
            // next picture.
            ++image;
            break;
        // Queries leave nothing on the surface, so there is nothing to play back.
        case QJ_CallKind::TextHeight:
        case QJ_CallKind::TextWidth:
            break;
    }
}

}  // namespace

const char *QJ_CallKindName(QJ_CallKind kind)
{
    switch (kind) {
        case QJ_CallKind::SetPixel:
            return "SetPixel";
        case QJ_CallKind::MoveTo:
            return "MoveTo";
        case QJ_CallKind::LineTo:
            return "LineTo";
        case QJ_CallKind::Polyline:
            return "Polyline";
        case QJ_CallKind::Polygon:
            return "Polygon";
        case QJ_CallKind::PolyPolygon:
            return "PolyPolygon";
        case QJ_CallKind::PolyBezier:
            return "PolyBezier";
        case QJ_CallKind::Pen:
            return "Pen";
        case QJ_CallKind::Brush:
            return "Brush";
        case QJ_CallKind::Font:
            return "Font";
        case QJ_CallKind::TextJustify:
            return "TextJustify";
        case QJ_CallKind::TextOut:
            return "TextOut";
        case QJ_CallKind::TextHeight:
            return "TextHeight";
        case QJ_CallKind::TextWidth:
            return "TextWidth";
        case QJ_CallKind::Image:
            return "Image";
    }
    // Reached only by a value that is no enumerator, since every enumerator returns from the
    // switch.
    return "Unknown";
}

std::string QJ_FormatCall(const QJ_Call &call)
{
    std::string line = QJ_CallKindName(call.kind);
    for (const int value : call.ints) {
        line += ' ';
        line += std::to_string(value);
    }
    if (CarriesText(call.kind)) {
        line += ' ';
        AppendQuoted(line, call.text);
    }
    return line;
}

std::string QJ_FormatCalls(const std::vector<QJ_Call> &calls)
{
    std::string text;
    for (const QJ_Call &call : calls) {
        text += QJ_FormatCall(call);
        text += '\n';
    }
    return text;
}

void PrintTo(const QJ_Call &call, std::ostream *out)
{
    *out << QJ_FormatCall(call);
}

QJ_RecordingDevice::QJ_RecordingDevice(int textHeight, int charWidth) : textHeight_(textHeight), charWidth_(charWidth)
{
}

void QJ_RecordingDevice::Record(QJ_CallKind kind, std::vector<int> ints, std::string text)
{
    calls_.push_back(QJ_Call{kind, std::move(ints), std::move(text)});
}

void QJ_RecordingDevice::RecordPoints(QJ_CallKind kind, const loc *points, int count)
{
    // A call that would draw nothing leaves no entry. The check also keeps a negative count from
    // turning into a huge size in the reserve below.
    if (points == nullptr || count <= 0) {
        return;
    }
    std::vector<int> ints;
    // Widened before doubling, because twice a large int count could overflow an int.
    ints.reserve(2 * static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        ints.push_back(points[i].x);
        ints.push_back(points[i].y);
    }
    Record(kind, std::move(ints));
}

void QJ_RecordingDevice::SetPixel(int x, int y, unsigned long color)
{
    Record(QJ_CallKind::SetPixel, {x, y, ColorInt(color)});
}

void QJ_RecordingDevice::MoveTo(int x, int y)
{
    // The position is kept apart from the call list, so it survives Clear.
    KeepPosition(loc(x, y));
    Record(QJ_CallKind::MoveTo, {x, y});
}

void QJ_RecordingDevice::LineTo(int x, int y)
{
    KeepPosition(loc(x, y));
    Record(QJ_CallKind::LineTo, {x, y});
}

void QJ_RecordingDevice::Polyline(const loc *points, int count)
{
    RecordPoints(QJ_CallKind::Polyline, points, count);
}

void QJ_RecordingDevice::Polygon(const loc *points, int count)
{
    RecordPoints(QJ_CallKind::Polygon, points, count);
}

void QJ_RecordingDevice::PolyPolygon(const loc *points, const int *pointCounts, int polygonCount)
{
    // The total comes from the shared helper, and the arrays are read only when it is positive.
    const int total = QJ_PolyPolygonPointTotal(points, pointCounts, polygonCount);
    if (total <= 0) {
        return;
    }
    std::vector<int> ints;
    // One int for the polygon count, one per polygon and two per point: 1 + 2 + 14 = 17 for a
    // triangle and a quadrilateral.
    ints.reserve(1 + static_cast<std::size_t>(polygonCount) + 2 * static_cast<std::size_t>(total));
    ints.push_back(polygonCount);
    ints.insert(ints.end(), pointCounts, pointCounts + polygonCount);
    for (int i = 0; i < total; ++i) {
        ints.push_back(points[i].x);
        ints.push_back(points[i].y);
    }
    Record(QJ_CallKind::PolyPolygon, std::move(ints));
}

void QJ_RecordingDevice::PolyBezier(const loc *points, int count)
{
    RecordPoints(QJ_CallKind::PolyBezier, points, count);
}

void QJ_RecordingDevice::SelectPen(const QJ_Pen &pen)
{
    // The base class holds the selected pen that CurrentPen returns, so this call must stay for
    // the selection to match the recording.
    QJ_DeviceContext::SelectPen(pen);
    std::vector<int> ints = {ColorInt(pen.color), pen.style, pen.width};
    // Leaving out an opaque alpha lets an expected call be written with colour, style and width
    // alone. ReplayCall fills the gap.
    if (pen.alpha != QJ_ALPHA_OPAQUE) {
        ints.push_back(pen.alpha);
    }
    Record(QJ_CallKind::Pen, std::move(ints));
}

void QJ_RecordingDevice::SelectBrush(const QJ_Brush &brush)
{
    QJ_DeviceContext::SelectBrush(brush);
    std::vector<int> ints = {ColorInt(brush.color), brush.style};
    if (brush.alpha != QJ_ALPHA_OPAQUE) {
        ints.push_back(brush.alpha);
    }
    Record(QJ_CallKind::Brush, std::move(ints));
}

void QJ_RecordingDevice::SelectFont(const QJ_Font &font)
{
    // Works on a copy whose last byte is forced to zero: the face becomes a std::string below,
    // which reads up to the first zero. The base class and the recording get the same ended face.
    QJ_Font ended = font;
    ended.face[QJ_Font::faceCapacity - 1] = '\0';
    QJ_DeviceContext::SelectFont(ended);
    Record(QJ_CallKind::Font, {font.height, font.weight, font.horizontal}, ended.face);
}

void QJ_RecordingDevice::SetTextJustify(int along, int across)
{
    QJ_DeviceContext::SetTextJustify(along, across);
    Record(QJ_CallKind::TextJustify, {along, across});
}

void QJ_RecordingDevice::TextOut(int x, int y, const char *text, std::size_t length)
{
    if (text == nullptr || length == 0) {
        return;
    }
    // Copies exactly length bytes, so the text needs no terminator and zero bytes inside it are
    // kept.
    Record(QJ_CallKind::TextOut, {x, y}, std::string(text, length));
}

void QJ_RecordingDevice::DrawImage(int left, int top, int width, int height, const QJ_ImageView &image)
{
    if (image.Empty() || width <= 0 || height <= 0) {
        return;
    }
    // The view only points at the caller's pixels, so they are copied for a replay that may come
    // later. Rows are read as lying image.width pixels apart, with no padding.
    QJ_Image copy(image.width, image.height);
    for (int y = 0; y < image.height; ++y) {
        std::copy_n(image.pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width), image.width,
                    copy.Row(y));
    }
    // One Image call and one entry in images_ are added together, in the same order. Replay pairs
    // them by position alone, so neither may be added or dropped without the other.
    Record(QJ_CallKind::Image,
           {left, top, width, height, image.width, image.height, static_cast<int>(QJ_ImageChecksum(image))});
    images_.push_back(std::move(copy));
}

int QJ_RecordingDevice::TextHeight()
{
    Record(QJ_CallKind::TextHeight, {textHeight_});
    return textHeight_;
}

int QJ_RecordingDevice::TextWidth(const char *text, std::size_t length)
{
    const int result = QJ_FixedTextWidth(text, length, charWidth_);
    // A std::string may not be built from a null pointer with a length, so a null text is recorded
    // as empty.
    Record(QJ_CallKind::TextWidth, {result}, text == nullptr ? std::string() : std::string(text, length));
    return result;
}

std::vector<QJ_Call> QJ_RecordingDevice::CallsOf(QJ_CallKind kind) const
{
    // The braces pick the initializer_list overload, which overload resolution prefers for a
    // braced argument, so this does not call itself.
    return CallsOf({kind});
}

std::vector<QJ_Call> QJ_RecordingDevice::CallsOf(std::initializer_list<QJ_CallKind> kinds) const
{
    std::vector<QJ_Call> selected;
    for (const QJ_Call &call : calls_) {
        // Each call is tested once against the whole list, so a kind named twice does not
        // duplicate calls, and an empty list selects none.
        if (std::find(kinds.begin(), kinds.end(), call.kind) != kinds.end()) {
            selected.push_back(call);
        }
    }
    return selected;
}

void QJ_RecordingDevice::Clear()
{
    // Both lists are emptied together, or later Image calls would replay with old pixels.
    calls_.clear();
    images_.clear();
}

void QJ_RecordingDevice::Replay(QJ_DeviceContext &target) const
{
    // May be null when no image was recorded; it is then never read, as there is no Image call
    // either.
    const QJ_Image *image = images_.data();
    for (const QJ_Call &call : calls_) {
        ReplayCall(call, target, image);
    }
}
