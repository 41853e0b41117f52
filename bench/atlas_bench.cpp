// The atlas's answers to a typed name that names no place: the "did you mean" of the command line,
// HTTP and Python, and the birth dialog's list of the same places. Each reads every name of the
// atlas; the atlas stays mapped between runs, as in a program that has searched once.
#include <benchmark/benchmark.h>

#include <string>

#include "core/atlas.h"
#include "core/data_folder.h"

namespace {

void BM_SuggestPlaces(benchmark::State& state, const char* typed) {
    const std::string atlas = AtlasFilePath();
    for (auto _ : state) benchmark::DoNotOptimize(SuggestAtlasPlaces(typed, kSuggestedPlaces, atlas));
}
BENCHMARK_CAPTURE(BM_SuggestPlaces, Chenai, "Chenai")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SuggestPlaces, Kolkatta, "Kolkatta")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SuggestPlaces, Bombey, "Bombey")->Unit(benchmark::kMillisecond);

// The dialog's search of the whole world, which for a name of no place lists the suggestions.
void BM_LookUpPlaces(benchmark::State& state, const char* typed) {
    constexpr std::size_t kListLimit = 100; // as the birth dialog asks; a name of no place lists fewer
    const std::string atlas = AtlasFilePath();
    for (auto _ : state) benchmark::DoNotOptimize(LookUpAtlasPlaces(typed, "ALL", kListLimit, atlas));
}
BENCHMARK_CAPTURE(BM_LookUpPlaces, Chenai, "Chenai")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LookUpPlaces, Kolkatta, "Kolkatta")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LookUpPlaces, Bombey, "Bombey")->Unit(benchmark::kMillisecond);

} // namespace
