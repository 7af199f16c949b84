#include "platform/qt/Program.h"

#include <span>

#include <QDir>

#include "platform/base/Text.h"
#include "platform/qt/Controls.h"

namespace platform {

// By the time the members are made, the toolkit has taken its own options out of the arguments.
Application::Application(int& argc, char** argv)
    : QApplication(argc, argv), mCommandLine(Join(std::span(argv, argc).subspan(argc > 0 ? 1 : 0), " ")) {
    setFont(SansFont(NormalPoints));
}

std::string Application::ProgramFolder() {
    return QFile::encodeName(QDir::toNativeSeparators(applicationDirPath())).toStdString();
}

} // namespace platform
