/*
 * Starts tallyupdown by handing its id to drill::run, whose result becomes the exit status.
 */
#include "drill/DrillProgram.h"

int main(int argc, char *argv[])
{
    return drill::run(argc, argv, shell::Program::tallyupdown);
}
