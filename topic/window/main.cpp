/*
 * Starts the program with frmDUVRAN as its window and returns RunProgram's result.
 */
#include "platform/qt/Program.h"
#include "topic/window/frmDUVRAN.h"

int main(int argc, char** argv) {
    return platform::RunProgram<topic::frmDUVRAN>(argc, argv, topic::ProgramTitle);
}
