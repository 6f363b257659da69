#include "CliApp.h"

int main(int argc, char *argv[])
{
    return corvane::cli::runProgram(argc, argv);
}
