#include "events/window/Options.h"
#include "events/window/frmEventZolvance.h"
#include "platform/qt/Program.h"

int main(int argc, char** argv) {
    return platform::RunProgram<events::frmEventZolvance>(argc, argv, events::ProgramTitle);
}
