#pragma once
// The entries of the star catalogue cache (star_catalogue_cache.h) as its folder holds them, and their
// pruning: an entry whose files are gone or changed is never used again, and the cache keeps a bounded
// number of the others.
#include <cstddef>
#include <filesystem>
#include <string>

constexpr const char* kStarCacheEntryPrefix = "stars-";
// An entry being made, beside its place: its folder's name, this mark, and mkdtemp's six letters.
constexpr const char* kStarCacheMakingMark = ".making-";
// The file of an entry that holds its key, then its files' checksums.
constexpr const char* kStarCacheKeyFile = "key";
// The key's first line, and the beginnings of its lines that each name a file and its identity
// (FileIdentity): the code that checks, the catalogue, the installed catalogue.
constexpr const char* kStarCacheKeyTitle = "kalomithra-hora star catalogue check";
constexpr const char* kStarCacheProgramLine = "program ";
constexpr const char* kStarCacheCatalogueLine = "catalogue ";
constexpr const char* kStarCacheInstalledLine = "installed ";

// The most entries the cache keeps: one per build and catalogue in use, with room for a few of each.
constexpr std::size_t kMostStarCacheEntries = 16;

// What a key file of an entry holds, read from the descriptor `fd` (at most 64 KB); empty when it
// cannot be read.
std::string ReadKeyFile(int fd);

// Removes from the cache folder `root` the entries of this user that can no longer be used (the code,
// catalogue or installed catalogue their key names is gone or has changed, or their key cannot be read),
// entries left half made more than an hour ago, and the oldest others past kMostStarCacheEntries; never
// `kept`, nor an entry a running program holds (its key file locked), nor anything not of this user.
void PruneStarCacheEntries(const std::filesystem::path& root, const std::filesystem::path& kept);
