#pragma once
// The descriptors a program was started with. Standard input, output and error may come closed
// (`prog >&-`, a service manager): the first files the program opens would take their numbers, and text
// meant for standard output would land in them (the ephemeris, a chart file). And a path such as
// /dev/stdout or /proc/self/fd/N names one of them only when the program did not open it itself.

// Descriptors from this number up are passed on rarely enough that none counts as inherited.
constexpr int kNotedDescriptors = 1024;

// Opens /dev/null on each of standard input, output and error that is closed, and notes which
// descriptors are open, and the file each leads to: those the program was given. The first call of
// main, before anything opens a file.
void TakeInheritedDescriptors();

// True when `fd` is one the program was started with (TakeInheritedDescriptors) and still leads to the
// file it led to then: one the program closed and whose number a file of its own took is not; where
// that was not called, standard input, output and error.
bool IsInheritedDescriptor(int fd);

// True when TakeInheritedDescriptors noted the descriptors (the programs do, the Python module does not).
bool InheritedDescriptorsNoted();
