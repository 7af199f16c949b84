#pragma once

#include <string>
#include <string_view>

#include <QApplication>
#include <QTimer>

#include "platform/base/Error.h"
#include "platform/qt/QtHost.h"

namespace platform {

// Puts the toolkit's own style in the place of any other, with the other's colours. The layouts are fixed in
// twips, and other styles draw frames so thick that the text of a box of the designed height is cut off.
void KeepColoursInFittingStyle();

// The toolkit, set up as every program of the workbench has it.
class Application : public QApplication {
public:
    Application(int& argc, char** argv);

    static std::string ProgramFolder();
    const std::string& CommandLine() const { return mCommandLine; }

private:
    std::string mCommandLine;
};

// A program's `main`. The window is constructed from the host, and its Start runs inside the event loop,
// so that a close during start-up ends the program like any other. A close during a long loop lets the
// loop unwind before the window is destroyed.
template <typename Window>
int RunProgram(int argc, char** argv, std::string_view title) {
    Application application(argc, argv);
    QtHost host(std::string(title), Application::ProgramFolder(), application.CommandLine());
    Window window(host);
    QTimer::singleShot(0, &window, [&] { CarryOn([&] { window.Start(); }); });
    return Application::exec();
}

} // namespace platform
