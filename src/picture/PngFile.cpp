#include "picture/PngFile.h"

#include <zlib.h>

#include <memory>

namespace {

void PutBigEndian(std::string& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
}

// A chunk: its length, type and data, then the CRC of type and data.
void PutChunk(std::string& out, const char (&type)[5], const std::string& data) {
    PutBigEndian(out, static_cast<uint32_t>(data.size()));
    const std::size_t start = out.size();
    out.append(type, 4);
    out += data;
    const auto* checked = reinterpret_cast<const Bytef*>(out.data() + start);
    PutBigEndian(out, static_cast<uint32_t>(crc32(0, checked, static_cast<uInt>(out.size() - start))));
}

// The image data: every line as its filter type 0 (none) and its indices,
// one zlib stream of them all, compressed a line at a time.
bool CompressLines(const BoardPicture& picture, std::string& packed, std::string& error) {
    z_stream stream{};
    int status = deflateInit(&stream, Z_DEFAULT_COMPRESSION);
    const std::unique_ptr<z_stream, int (*)(z_stream*)> end(status == Z_OK ? &stream : nullptr, deflateEnd);
    Bytef out[65536];
    // Compresses `size` bytes at `in` (flush: Z_FINISH after the last).
    const auto feed = [&](const Bytef* in, std::size_t size, int flush) {
        stream.next_in = const_cast<Bytef*>(in);
        stream.avail_in = static_cast<uInt>(size);
        do {
            stream.next_out = out;
            stream.avail_out = sizeof out;
            status = deflate(&stream, flush);
            if (status == Z_STREAM_ERROR) return false;
            packed.append(reinterpret_cast<const char*>(out), sizeof out - stream.avail_out);
        } while (stream.avail_out == 0);
        return true;
    };
    const Bytef noFilter = 0;
    bool fine = status == Z_OK;
    for (int y = 0; fine && y < picture.height; ++y)
        fine = feed(&noFilter, 1, Z_NO_FLUSH) &&
               feed(picture.pixels.data() + static_cast<std::size_t>(y) * picture.width, picture.width,
                    Z_NO_FLUSH);
    if (fine) fine = feed(nullptr, 0, Z_FINISH) && status == Z_STREAM_END;
    if (!fine) error = std::string("Cannot compress the picture: ") + zError(status);
    return fine;
}

}  // namespace

bool EncodePng(const BoardPicture& picture, std::string& bytes, std::string& error) {
    std::string packed;
    if (!CompressLines(picture, packed, error)) return false;

    std::string header;
    PutBigEndian(header, static_cast<uint32_t>(picture.width));
    PutBigEndian(header, static_cast<uint32_t>(picture.height));
    header.append("\x08\x03\x00\x00\x00", 5);  // 8 bits, palette, deflate, no filter, not interlaced
    std::string palette;
    for (const board_colours::Colour c : picture.colours)
        for (const int shift : {16, 8, 0}) palette += static_cast<char>((c >> shift) & 0xFF);

    bytes.assign("\x89PNG\r\n\x1a\n", 8);
    PutChunk(bytes, "IHDR", header);
    PutChunk(bytes, "PLTE", palette);
    PutChunk(bytes, "IDAT", packed);
    PutChunk(bytes, "IEND", std::string());
    return true;
}
