// The measuring recording: draws are recorded, text is measured on a small cairo image.
#include "qj_divo/figure/figure_recording.h"

QJ_CairoMeasuredRecording::QJ_CairoMeasuredRecording() : measure_(QJ_CairoOutput::Png(1, 1)) {}

void QJ_CairoMeasuredRecording::SelectFont(const QJ_Font &font)
{
    QJ_RecordingDevice::SelectFont(font);
    measure_.Device().SelectFont(font);
}

int QJ_CairoMeasuredRecording::TextHeight()
{
    return measure_.Device().TextHeight();
}

int QJ_CairoMeasuredRecording::TextWidth(const char *text, std::size_t length)
{
    return measure_.Device().TextWidth(text, length);
}
