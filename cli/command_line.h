#pragma once
// The command line of `kalomithra`: its subcommands and options, and the exit status of a run
// (0 success, 1 a failure while computing, 2 bad input).

int RunCommandLine(int argc, char** argv);
