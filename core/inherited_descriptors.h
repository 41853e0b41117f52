#pragma once
// The descriptors a program was started with. Standard input, output and error may come closed
// (`prog >&-`, a service manager): the first files the program opens would take their numbers, and text
// meant for standard output would land in them (the ephemeris, a chart file). And a path such as
// /dev/stdout or /proc/self/fd/N names one of them only when the program did not open it itself.

// Opens /dev/null on each of standard input, output and error that is closed, and notes which
// descriptors are open: those the program was given. The first call of main, before anything opens a
// file.
void TakeInheritedDescriptors();

// True when the program was started with `fd` open (TakeInheritedDescriptors); where that was not
// called, standard input, output and error.
bool IsInheritedDescriptor(int fd);
