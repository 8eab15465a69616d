// A recording device that measures text as the cairo device does, so that a figure laid out on
// the recording is laid out as it will be drawn on every cairo output it is replayed on.
#pragma once

#include "qj_divo/device/cairo_output.h"
#include "qj_divo/device/recording_device.h"

class QJ_CairoMeasuredRecording : public QJ_RecordingDevice {
public:
    QJ_CairoMeasuredRecording();

    void SelectFont(const QJ_Font &font) override;
    int TextHeight() override;
    int TextWidth(const char *text, std::size_t length) override;

private:
    QJ_CairoOutput measure_;
};
