#pragma once
// The HTTP server of `kalomithra serve`, on cpp-httplib: linked into kalomithra-serve alone.
#include "cli/serve_command.h"

// Listens on the arguments' address and port and answers until SIGTERM or SIGINT, which let the requests
// in flight finish first; the exit status (2 when it cannot listen).
int ServeHttp(const ServeArguments& arguments);
