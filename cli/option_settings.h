#pragma once
// The options a run computes with: the window's preferences (the user's tavro.ini, or the file --ini
// names), then each --set Key=Value over them, through the same table of keys as the preference file.
#include <string>
#include <vector>

// Puts the options in place; throws InputError for a preference file that cannot be read, an unknown
// key (naming the keys nearest to it) or a value the key does not accept.
void PrepareOptions(const std::string& iniFile, const std::vector<std::string>& settings);

// The keys of the preference table nearest to `key` in spelling, nearest first (at most `count`).
std::vector<std::string> NearestKeys(const std::string& key, std::size_t count);
