/*
 * Runs the main form through RunProgram, whose result becomes the exit code.
 */
#include "concepttree/window/frmMain.h"
#include "platform/qt/Program.h"

int main(int argc, char** argv) {
    return platform::RunProgram<concepttree::frmMain>(argc, argv, "HalvetSuite");
}
