// Reading and writing a full 300 x 200 board, 50 % of its cells live, in
// every pattern format: reading as Open does (the format recognised, the
// board cleared, the reader run), writing as Save does. Also the clipboard's
// side: the board's RLE read back as a cell block.
// bytes/s counts the bytes of the file read or written.

#include "patterns/CellBlock.h"
#include "patterns/PatternFormats.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <istream>
#include <memory>
#include <random>
#include <sstream>
#include <streambuf>
#include <string>

namespace {

// A file's bytes as a stream the readers can seek in, without copying them
// for every read.
class MemoryBuffer : public std::streambuf {
public:
    explicit MemoryBuffer(const std::string& text) {
        char* begin = const_cast<char*>(text.data());  // only ever read
        setg(begin, begin, begin + text.size());
    }

protected:
    pos_type seekoff(off_type offset, std::ios_base::seekdir from, std::ios_base::openmode) override {
        const off_type size = egptr() - eback();
        const off_type base = from == std::ios_base::beg   ? 0
                              : from == std::ios_base::cur ? off_type(gptr() - eback())
                                                           : size;
        const off_type target = base + offset;
        if (target < 0 || target > size) return pos_type(off_type(-1));
        setg(eback(), eback() + target, egptr());
        return pos_type(target);
    }
    pos_type seekpos(pos_type position, std::ios_base::openmode which) override {
        return seekoff(off_type(position), std::ios_base::beg, which);
    }
};

class NoMessages : public ReaderMessages {
public:
    void Show(const std::string&) override {}
};

std::unique_ptr<LifeField> HalfFullBoard() {
    auto board = std::make_unique<LifeField>();
    std::mt19937 random(42);
    for (int x = 1; x <= LifeField::kWidth; ++x)
        for (int y = 1; y <= LifeField::kHeight; ++y) board->SetCell(x, y, random() & 1);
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
        MemoryBuffer buffer(text);
        std::istream in(&buffer);
        board->Clear();
        benchmark::DoNotOptimize(ReadPattern(in, path, *board, description, messages));
        benchmark::DoNotOptimize(board->cells);
    }
    if (std::memcmp(board->cells, source->cells, sizeof board->cells) != 0) state.SkipWithError("board differs");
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
