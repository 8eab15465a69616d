// Which label formats suit which scale kinds: categories show their texts, calendar axes dates and
// the others numbers; a caller's function writes either.
#include "qj_divo/scales/qj_scale.h"

std::optional<std::string> QJ_CheckLabelFormat(QJ_ScaleKind kind, const QJ_LabelFormat &format)
{
    if (format.IsAutomatic()) return std::nullopt;
    if (kind == QJ_ScaleKind::Category) return "a category axis shows its category texts: it takes no label format";
    if (format.Style() == QJ_LabelStyle::Callback) return std::nullopt;
    if (kind == QJ_ScaleKind::Calendar) {
        if (format.WritesDates()) return std::nullopt;
        return "a calendar axis labels dates: its format is a date pattern such as %Y-%m-%d";
    }
    if (!format.WritesDates()) return std::nullopt;
    return "a date pattern labels calendar axes only: a numeric axis takes %f, %e, %g, percent or si";
}
