/*
 * Runs the program with frmSplitter as its window.
 */
#include "platform/qt/Program.h"
#include "sampler/window/frmSplitter.h"

int main(int argc, char** argv) {
    return platform::RunProgram<sampler::frmSplitter>(argc, argv, sampler::ProgramTitle);
}
