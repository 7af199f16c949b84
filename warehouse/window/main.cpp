#include "platform/qt/Program.h"
#include "warehouse/window/frmDUVRANWH.h"

int main(int argc, char** argv) {
    return platform::RunProgram<warehouse::frmDUVRANWH>(argc, argv, warehouse::ProgramTitle);
}
