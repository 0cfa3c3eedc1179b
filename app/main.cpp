/*
 * Entry point: the whole run and its exit status come from runProgram.
 */
#include "app/application.h"

int main(int argc, char** argv)
{
    return tav::runProgram(argc, argv);
}
