// QJ_divo: the whole public interface of the charting library in one header. It needs
// only the device core; the cairo device has its own headers (qj_divo/device/cairo_device.h,
// cairo_output.h) and library (qj_divo::cairo).
#pragma once

#include "qj_divo/axes/qj_axe.h"
#include "qj_divo/axes/qj_axes.h"
#include "qj_divo/chart/qj_chart.h"
#include "qj_divo/companion/qj_calendar.h"
#include "qj_divo/companion/qj_list.h"
#include "qj_divo/companion/qj_records.h"
#include "qj_divo/device/device_context.h"
#include "qj_divo/device/loc.h"
#include "qj_divo/device/null_device.h"
#include "qj_divo/device/recording_device.h"
#include "qj_divo/drawing/qj_gdi.h"
#include "qj_divo/drawing/qj_loc.h"
#include "qj_divo/drawing/qj_palette.h"
#include "qj_divo/drawing/qj_trigonometry.h"
#include "qj_divo/figure/qj_color.h"
#include "qj_divo/figure/qj_color_contrast.h"
#include "qj_divo/figure/qj_figure.h"
#include "qj_divo/figure/qj_figure_layout.h"
#include "qj_divo/figure/qj_figure_types.h"
#include "qj_divo/figure/qj_theme.h"
#include "qj_divo/markers/qj_connector.h"
#include "qj_divo/markers/qj_marker.h"
#include "qj_divo/scales/qj_scale.h"
#include "qj_divo/scales/qj_scale_map.h"
