#pragma once
// Names nearest in spelling to a name typed, for the "did you mean" of a message.
#include <string>
#include <vector>

#include "core/spelling_distance.h"

// The `candidates` nearest to `text`, nearest first, ties in their order (at most `count`).
std::vector<std::string> NearestNames(const std::string& text, const std::vector<std::string>& candidates,
                                      std::size_t count);
