// Reading and writing a full 300 x 200 board, 50 % of its cells live, in
// every pattern format: reading as Open does (the format recognised, the
// board cleared, the reader run), writing as Save does. Also the clipboard's
// side: the board's RLE read back as a cell block.
// bytes/s counts the bytes of the file read or written.

#include "patterns/CellBlock.h"
#include "patterns/PatternFormats.h"
#include "patterns/TextBuffer.h"
#include "SoupBoard.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <istream>
#include <memory>
#include <sstream>
#include <string>

namespace {

class NoMessages : public ReaderMessages {
public:
    void Show(const std::string&) override {}
};

std::unique_ptr<LifeField> HalfFullBoard() {
    auto board = std::make_unique<LifeField>();
    FillSoup(*board);
    return board;
}

std::string Written(const LifeField& board, SaveFormat format, const std::string& path) {
    std::ostringstream out;
    WritePattern(out, board, format, path);
    return out.str();
}

// 0 Life 1.05, 1 Life 1.06, 2 RLE, 3 plaintext.
std::string FileOf(int format, const LifeField& board, std::string& path) {
    switch (format) {
    case 0:
        path = "board.lif";
        return Written(board, SaveFormat::Life105, path);
    case 1: {
        path = "board.lif";
        std::string text = Written(board, SaveFormat::Life105, path);
        return text.replace(0, 10, "#Life 1.06");  // the same cell lines under the Life 1.06 header
    }
    case 2:
        path = "board.rle";
        return Written(board, SaveFormat::Rle, path);
    default:
        path = "board.cells";
        return Written(board, SaveFormat::Plaintext, path);
    }
}

void BM_Read(benchmark::State& state) {
    const auto source = HalfFullBoard();
    std::string path;
    const std::string text = FileOf(static_cast<int>(state.range(0)), *source, path);
    auto board = std::make_unique<LifeField>();
    std::string description;
    NoMessages messages;
    for (auto _ : state) {
        TextBuffer buffer(text);  // no copy of the file for every read
        std::istream in(&buffer);
        board->Clear();
        benchmark::DoNotOptimize(ReadPattern(in, path, *board, description, messages));
        benchmark::DoNotOptimize(board->Plane());
    }
    if (!board->SameCells(*source)) state.SkipWithError("board differs");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    state.counters["file bytes"] = static_cast<double>(text.size());
}

void BM_Write(benchmark::State& state) {
    const auto board = HalfFullBoard();
    const SaveFormat formats[] = {SaveFormat::Life105, SaveFormat::Rle, SaveFormat::Plaintext};
    const SaveFormat format = formats[state.range(0)];
    std::size_t size = 0;
    for (auto _ : state) {
        std::ostringstream out;
        WritePattern(out, *board, format, "board");
        size = out.str().size();
        benchmark::DoNotOptimize(size);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
}

void BM_ReadCellBlock(benchmark::State& state) {
    const std::string text = Written(*HalfFullBoard(), SaveFormat::Rle, "board.rle");
    auto block = std::make_unique<CellBlock>();
    for (auto _ : state) benchmark::DoNotOptimize(ReadCellBlock(text, *block).status);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

}  // namespace

// format: 0 Life 1.05, 1 Life 1.06, 2 RLE, 3 plaintext
BENCHMARK(BM_Read)->Name("Read")->ArgName("format")->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
// format: 0 Life 1.05, 1 RLE, 2 plaintext
BENCHMARK(BM_Write)->Name("Write")->ArgName("format")->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadCellBlock)->Name("ReadCellBlock/RLE")->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
