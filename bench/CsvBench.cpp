// The CSV reader against fast-cpp-csv-parser: the same 1,000,000-line record text parsed into the same
// typed records, on 1 and 16 workers for the reader (the reference always runs on one thread). Each reader
// iteration also times one reference run outside the measured time, and the counter "speedup" gives the
// reference's time over the reader's across those pairs, so that load on the machine weighs on both alike.
// Goals: speedup >= 2 on 16 workers, >= 1 / 1.2 (0.83) on one.

#include "framework/services/csv/CSVFieldAttribute.h"
#include "framework/services/csv/CSVParser.h"

#include "engine/base/EnumInfo.h"
#include "engine/reflection/FieldCodec.h"

#include <benchmark/benchmark.h>
#include <tbb/global_control.h>

// The reference's header trips a string-truncation note of gcc in code it never runs here.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wstringop-truncation"
#endif
#include <libfccp/csv.h>
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace BenchSample
{
enum class Kind
{
    Weapon,
    Armor,
    Potion,
};
} // namespace BenchSample

ENGINE_ENUM(BenchSample::Kind, Weapon, Armor, Potion)

namespace
{

using BenchSample::Kind;
using Zemu::CSV::CSVFieldAttribute;

constexpr int LINES = 1000000;

struct Record
{
    int id = 0;
    std::string name;
    Kind kind = Kind::Weapon;
    double price = 0;
    int quantity = 0;
    float weight = 0;

    static void Describe(Engine::TypeBuilder<Record>& type)
    {
        type.Field("id", &Record::id, {CSVFieldAttribute("id")})
            .Field("name", &Record::name, {CSVFieldAttribute("name")})
            .Field("kind", &Record::kind, {CSVFieldAttribute("kind")})
            .Field("price", &Record::price, {CSVFieldAttribute("price")})
            .Field("quantity", &Record::quantity, {CSVFieldAttribute("quantity")})
            .Field("weight", &Record::weight, {CSVFieldAttribute("weight")});
    }
};

const std::string& RecordText()
{
    static const std::string text = []
    {
        static const char* kinds[] = {"weapon", "armor", "potion"};
        std::string made = "id;name;kind;price;quantity;weight\n";
        for (int i = 0; i < LINES; ++i)
            made += std::to_string(i) + ";item number " + std::to_string(i) + ";" + kinds[i % 3] + ";" +
                    std::to_string(i % 1000) + ".25;" + std::to_string(i % 97) + ";" +
                    std::to_string(i % 10) + ".5\n";
        return made;
    }();
    return text;
}

/// The reference reads the enum's cell as text and compares it by hand, as the reader does.
Kind KindOf(const char* cell)
{
    if (std::strcmp(cell, "armor") == 0)
        return Kind::Armor;
    if (std::strcmp(cell, "potion") == 0)
        return Kind::Potion;
    return Kind::Weapon;
}

/// The records as the reference reads them; it counts the lines first to reserve its records, as the
/// reader does.
std::vector<Record> ReferenceRecords(const std::string& text)
{
    io::CSVReader<6, io::trim_chars<' '>, io::no_quote_escape<';'>> in("records.csv", text.data(),
                                                                       text.data() + text.size());
    in.read_header(io::ignore_extra_column, "id", "name", "kind", "price", "quantity", "weight");
    std::vector<Record> records;
    records.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')));
    Record record;
    char* kind = nullptr;
    while (in.read_row(record.id, record.name, kind, record.price, record.quantity, record.weight))
    {
        record.kind = KindOf(kind);
        records.push_back(record);
    }
    return records;
}

/// Asks the heap for a block large enough that it tidies the small blocks freed so far, so that work the
/// allocator put off when one side freed its records is not charged to the other.
void SettleHeap()
{
    auto block = std::make_unique<char[]>(64 * 1024);
    benchmark::DoNotOptimize(block.get());
}

/// The seconds that read takes, the destruction of what it gives included.
template <class Read>
double Seconds(Read read)
{
    auto start = std::chrono::steady_clock::now();
    {
        auto records = read();
        benchmark::DoNotOptimize(records);
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void SetThroughput(benchmark::State& state, const std::string& text)
{
    state.SetItemsProcessed(state.iterations() * LINES);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

void CSVParser(benchmark::State& state)
{
    const std::string& text = RecordText();
    tbb::global_control workers(tbb::global_control::max_allowed_parallelism, state.range(0));
    double readerSeconds = 0;
    double referenceSeconds = 0;
    for (auto _ : state)
    {
        readerSeconds += Seconds([&] { return Zemu::CSV::CSVParser::Deserialize<Record>(text); });
        state.PauseTiming();
        SettleHeap();
        referenceSeconds += Seconds([&] { return ReferenceRecords(text); });
        SettleHeap();
        state.ResumeTiming();
    }
    std::optional<std::vector<Record>> records = Zemu::CSV::CSVParser::Deserialize<Record>(text);
    std::vector<Record> reference = ReferenceRecords(text);
    if (!records || records->size() != reference.size() || records->back().name != reference.back().name ||
        records->back().kind != reference.back().kind)
        state.SkipWithError("the reader and the reference read different records");
    state.counters["speedup"] = referenceSeconds / readerSeconds;
    SetThroughput(state, text);
}
BENCHMARK(CSVParser)->ArgName("workers")->Arg(1)->Arg(16)->Unit(benchmark::kMillisecond)->UseRealTime();

void FastCppCsvParser(benchmark::State& state)
{
    const std::string& text = RecordText();
    for (auto _ : state)
    {
        std::vector<Record> records = ReferenceRecords(text);
        benchmark::DoNotOptimize(records);
    }
    SetThroughput(state, text);
}
BENCHMARK(FastCppCsvParser)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
