/*
 * Hands the command line to runKestrova and returns its result as the exit status.
 */
#include "app/Application.h"

int main(int argc, char** argv) { return kestrova::gui::runKestrova(argc, argv); }
