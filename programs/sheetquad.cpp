/*
 * Starts sheetquad by handing its id to worksheet::run, whose result becomes the exit status.
 */
#include "worksheet/WorksheetProgram.h"

int main(int argc, char *argv[])
{
    return worksheet::run(argc, argv, shell::Program::sheetquad);
}
