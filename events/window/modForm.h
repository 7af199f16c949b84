#pragma once

#include <QWidget>

#include "events/window/Options.h"
#include "kit/window/Placement.h"
#include "platform/qt/Encoding.h"

// The placement of a window other than the main one, kept in a section named after it.
namespace events::modForm {

inline platform::Settings MetricsOf(const QWidget* form) {
    return {std::string(ProgramTitle), "Metrics" + platform::ToBytes(form->objectName())};
}

inline void RestoreFormMetrics(QWidget* form, kit::WindowState defaultState) {
    kit::RestorePlacement(form, MetricsOf(form), defaultState, kit::BadValue::EndsRestore);
}

inline void SaveFormMetrics(const QWidget* form) {
    kit::SavePlacement(form, MetricsOf(form));
}

} // namespace events::modForm
