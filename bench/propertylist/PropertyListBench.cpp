// Reading property lists that came from outside: a typical Info.plist, and long arrays and
// dictionaries in both forms, whose cost must grow in step with their length (items per second
// stay level from 1 000 to 100 000 entries).

#include <benchmark/benchmark.h>

#include <string>

#include "platform/PropertyList.h"

namespace sorvane {
namespace {

// Holds eight keys, which matches the entry count of 8 passed in BM_ParseInfoDictionary.
PlistValue infoDictionary() {
    PlistValue info;
    info.set("CFBundleIdentifier", "com.example.Editor");
    info.set("CFBundleName", "Editor");
    info.set("CFBundleDisplayName", "Editor Pro");
    info.set("CFBundleExecutable", "Editor");
    info.set("CFBundleShortVersionString", "2.1.3");
    info.set("LSMinimumSystemVersion", "13.0");
    info.set("CFBundleLocalizations", PlistValue::stringList({"en", "de", "fr", "ja", "pt-BR"}));
    info.set("NSHighResolutionCapable", true);
    return info;
}

// Elements are the integers 0 to count − 1, in order.
PlistValue longArray(int64_t count) {
    PlistArray items;
    for (int64_t i = 0; i < count; ++i) items.emplace_back(i);
    return PlistValue(std::move(items));
}

PlistValue longDictionary(int64_t count) {
    PlistDict entries;
    // Keys run "key0", "key1", and so on, so no key repeats.
    for (int64_t i = 0; i < count; ++i) entries.push_back({"key" + std::to_string(i), i});
    return PlistValue(std::move(entries));
}

// Serializes once, outside the timed loop, so only parsing is measured; .value() assumes
// serialization succeeded.
void parse(benchmark::State& state, const PlistValue& value, bool binary, int64_t entries) {
    const std::string bytes =
        (binary ? serializePropertyListBinary(value) : serializePropertyListXml(value)).value();
    // DoNotOptimize keeps the parse result from being discarded.
    for (auto _ : state) benchmark::DoNotOptimize(parsePropertyList(bytes));
    state.SetLabel(binary ? "binary" : "XML");
    // Items per second is iterations × entries, so a level rate across 1 000 to 100 000 entries
    // shows linear cost.
    state.SetItemsProcessed(state.iterations() * entries);
}

void BM_ParseInfoDictionary(benchmark::State& state) {
    // A nonzero argument selects the binary form, zero selects XML.
    parse(state, infoDictionary(), state.range(0) != 0, 8);
}
BENCHMARK(BM_ParseInfoDictionary)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_ParseLongArray(benchmark::State& state) {
    parse(state, longArray(state.range(0)), state.range(1) != 0, state.range(0));
}
// ArgsProduct yields six runs: three lengths × two forms, with the second argument choosing
// binary.
BENCHMARK(BM_ParseLongArray)
    ->ArgsProduct({{1'000, 10'000, 100'000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

void BM_ParseLongDictionary(benchmark::State& state) {
    parse(state, longDictionary(state.range(0)), state.range(1) != 0, state.range(0));
}
BENCHMARK(BM_ParseLongDictionary)
    ->ArgsProduct({{1'000, 10'000, 100'000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sorvane

BENCHMARK_MAIN();
