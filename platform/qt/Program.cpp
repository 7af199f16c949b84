#include "platform/qt/Program.h"

#include <span>

#include <QDir>
#include <QStyle>
#include <QStyleFactory>

#include "platform/base/Text.h"
#include "platform/qt/Controls.h"

namespace platform {
namespace {

constexpr const char* FittingStyle = "Fusion";

} // namespace

void KeepColoursInFittingStyle() {
    if (QApplication::style()->name().compare(FittingStyle, Qt::CaseInsensitive) == 0)
        return;
    QPalette colours = QApplication::palette();
    colours.setResolveMask(~QPalette::ResolveMask(0)); // all of them, or the new style would bring its own
    if (QStyle* fitting = QStyleFactory::create(FittingStyle)) {
        QApplication::setStyle(fitting);
        QApplication::setPalette(colours);
    }
}

// By the time the members are made, the toolkit has taken its own options out of the arguments.
Application::Application(int& argc, char** argv)
    : QApplication(argc, argv), mCommandLine(Join(std::span(argv, argc).subspan(argc > 0 ? 1 : 0), " ")) {
    KeepColoursInFittingStyle();
    setFont(SansFont(NormalPoints));
}

std::string Application::ProgramFolder() {
    return QFile::encodeName(QDir::toNativeSeparators(applicationDirPath())).toStdString();
}

} // namespace platform
