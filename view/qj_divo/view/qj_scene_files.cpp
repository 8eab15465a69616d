// Saving a frame: the scene drawn on an output of the file's format, written by the files
// library's one writer (atomically, through the new file's own descriptor).
#include "qj_divo/view/qj_scene_files.h"

#include "qj_divo/figure/output_files.h"

namespace {

// A failure of the writer worded as the viewer words it: the path, then the reason.
std::string Reason(const QJ_OutputFailure &failure)
{
    if (failure.stage == QJ_OutputStage::Name) {
        return failure.path + ": the name must end in .png, .svg or .pdf";
    }
    return failure.path + ": " + failure.reason;
}

}  // namespace

QJ_SaveResult QJ_SaveScene(const QJ_ViewScene &scene, const QJ_ViewBox *view, int width, int height,
                           const std::string &path)
{
    if (!QJ_OutputKindOf(path)) {
        return {false, Reason({path, QJ_OutputStage::Name, {}})};
    }
    if (width <= 0 || height <= 0) {
        return {false, path + ": the frame has no size"};
    }
    // A fresh context keeps cairo's default antialiasing, as the window's own drawing does.
    const std::vector<QJ_OutputFailure> failures = QJ_WriteOutputs(
        std::span<const std::string>(&path, 1), width, height, QJ_Antialias::Default, [&](QJ_CairoOutput &output) {
            const QJ_SceneFrame frame = scene.Draw(output.Context(), width, height, view);
            if (!frame.ok) {
                return frame.error;
            }
            cairo_surface_flush(output.Surface());
            return output.Ok() ? std::string() : output.Reason();
        });
    if (!failures.empty()) {
        return {false, Reason(failures.front())};
    }
    return {true, {}};
}
