/*
 * Google Benchmark timings of two text paths: rendering a built parameter-description tree as XML,
 * and a configuration-file round trip through Fg_ConfigFileParser. Each benchmark prepares its
 * inputs outside the timed loop. Each loop iteration repeats the full operation, and its results
 * go to DoNotOptimize so the work is not dropped.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Fg_ConfigFileParser.h"
#include "ParameterInfoBuilderXML.h"
#include "ParameterInfoTree.h"
#include "SampleTrees.h"

namespace {

// The XML document of a port described by about 150 descriptors.
void BM_RenderXml150(benchmark::State& state) {
    ParameterInfoTree tree(1);
    px5::samples::buildLargeTree(tree, 0, 150);
    size_t bytes = 0;
    for (auto _ : state) {
        std::string xml = ParameterInfoBuilderXML::render(tree, "Tavrin", 0);
        // bytes keeps only the size of the last render, which is reported once as the "bytes"
        // counter.
        bytes = xml.size();
        benchmark::DoNotOptimize(xml.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_RenderXml150);

// A save of the header and two ports of 90 keys each, then a load that looks
// every key up again, as an applet's save and load do.
void BM_SaveAndLoad90KeysPerPort(benchmark::State& state) {
    constexpr int kKeys = 90;
    // Key names are built once, before the loop, so that building the strings stays out of the
    // timing.
    std::vector<std::string> keys;
    for (int i = 0; i < kKeys; ++i)
        keys.push_back("FG_PARAMETER_" + std::to_string(i));
    const std::string path =
        (std::filesystem::temp_directory_path() / "px5_bench_save_load.mcf").string();
    int64_t sum = 0;
    for (auto _ : state) {
        {
            // The enclosing scope destroys the writing parser before a second parser reopens the
            // same path for reading.
            Fg_ConfigFileParser parser;
            if (!parser.setSaveFile(path.c_str())) {
                state.SkipWithError("cannot create the file");
                // Google Benchmark expects the loop to be left after SkipWithError, so no load is
                // attempted.
                break;
            }
            parser.writeConfigFileHeader();
            parser.writeConfigFile("Hersteller", "Orvane GmbH");
            parser.writeConfigFile("Typ", "Tavrin");
            parser.writeConfigFile("Version", "0.3");
            parser.writeConfigFileIntKey("LoadAppletId", 0);
            parser.writeConfigFileIntKey("AktivePort", 0);
            for (int port = 0; port < 2; ++port) {
                parser.writePortSection(port);
                for (int i = 0; i < kKeys; ++i) {
                    // Every third key, i = 0, 3, …, 87, is a double, which makes 30 per port. For
                    // example, i = 3 writes 1000/4 = 250, and i = 1 on port 1 writes the integer
                    // 1*17+1 = 18.
                    if (i % 3 == 0) {
                        parser.wrtiteConfigFileDoubleKey(keys[i].c_str(), 1000.0 / (i + 1));
                    } else {
                        parser.writeConfigFileIntKey(keys[i].c_str(), i * 17 + port);
                    }
                }
            }
            parser.close();
        }
        Fg_ConfigFileParser parser(path.c_str(), true);
        char value[Fg_ConfigFileParser::kValueSize];
        parser.parseKeyFromLine("Hersteller", value);
        parser.parseKeyFromLine("Typ", value);
        int32_t active = 0;
        parser.parseIntKeyFromHeader("AktivePort", &active);
        for (int port = 0; port < 2; ++port) {
            for (int i = 0; i < kKeys; ++i) {
                if (i % 3 == 0) {
                    double d = 0;
                    parser.parsePortDoubleKey(port, keys[i].c_str(), &d);
                    // The cast truncates: key 6 reads 1000/7 ≈ 142.857 and adds 142.
                    sum += static_cast<int64_t>(d);
                } else {
                    int32_t v = 0;
                    parser.parsePortIntKey(port, keys[i].c_str(), &v);
                    sum += v;
                }
            }
        }
    }
    // sum adds up over all iterations, and the temporary file is removed only once, after the
    // loop.
    benchmark::DoNotOptimize(sum);
    std::filesystem::remove(path);
}
BENCHMARK(BM_SaveAndLoad90KeysPerPort);

}  // namespace
