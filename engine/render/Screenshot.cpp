/*
 * Turns an SDL surface into a PNG file in two stages: SDL_image encodes into a byte vector through
 * a custom stream, then the bytes go to disk with C file calls. Errors from either stage come back
 * as text. Live captures are handed to the active render system instead.
 */
#include "engine/render/Screenshot.h"

#include "engine/core/Log.h"
#include "engine/render/SdlRenderSystem.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace engine {
namespace {

using Bytes = std::vector<unsigned char>;

// A write-only SDL stream into memory, so that the encoder cannot hide a failed write:
// the bytes are written to the file afterwards, with every step checked.
size_t AppendToBytes(SDL_RWops* stream, const void* data, size_t size, size_t count) {
    // The stream borrows the vector through data1, so the vector must outlive it.
    auto* bytes = static_cast<Bytes*>(stream->hidden.unknown.data1);
    const auto* first = static_cast<const unsigned char*>(data);
    bytes->insert(bytes->end(), first, first + size * count);
    return count;
}

Sint64 TellBytes(SDL_RWops* stream, Sint64 offset, int whence) {
    // Only a query of the current position is answered, which is the number of bytes so far; a
    // real seek fails.
    if (offset != 0 || whence != RW_SEEK_CUR) return SDL_SetError("a PNG is written in one pass");
    return static_cast<Sint64>(static_cast<Bytes*>(stream->hidden.unknown.data1)->size());
}

int CloseBytes(SDL_RWops* stream) {
    SDL_FreeRW(stream);
    return 0;
}

bool EncodePng(SDL_Surface* picture, Bytes& bytes, std::string& error) {
    SDL_RWops* stream = SDL_AllocRW();
    if (stream == nullptr) {
        error = std::string("cannot encode the picture: ") + SDL_GetError();
        return false;
    }
    stream->hidden.unknown.data1 = &bytes;
    stream->write = AppendToBytes;
    stream->seek = TellBytes;
    stream->close = CloseBytes;
    // The final 1 makes SDL_image close the stream, which frees it through CloseBytes, so it must
    // not be touched afterwards.
    if (IMG_SavePNG_RW(picture, stream, 1) != 0 || bytes.empty()) {
        error = std::string("cannot encode the picture: ") + IMG_GetError();
        return false;
    }
    return true;
}

// Every byte written, flushed and the file closed, each checked.
bool WriteAll(const Bytes& bytes, const std::filesystem::path& file, std::string& error) {
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (out == nullptr) {
        error = "cannot write " + file.string() + ": " + std::strerror(errno);
        return false;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size() && std::fflush(out) == 0;
    // fclose may overwrite errno, so the write's error is saved first.
    const int writeErrno = errno;
    const bool closed = std::fclose(out) == 0;
    if (written && closed) return true;
    error = "cannot write " + file.string() + ": " + std::strerror(written ? errno : writeErrno);
    std::error_code ignored;
    // The check for a regular file keeps a device given as the target from being deleted.
    if (std::filesystem::is_regular_file(file, ignored)) std::filesystem::remove(file, ignored);
    return false;
}

}  // namespace

bool Screenshot::RenderToPng(const std::filesystem::path& file) {
    SdlRenderSystem* system = SdlRenderSystem::active();
    if (system == nullptr) {
        Log::Error("Screenshot: no drawing back end runs (headless?); {} not written", file.string());
        return false;
    }
    return system->RenderToPng(file);
}

bool Screenshot::WritePng(SDL_Surface* picture, const std::filesystem::path& file, std::string& error) {
    Bytes bytes;
    // A failed encoding stops here, before fopen could truncate an existing file.
    return EncodePng(picture, bytes, error) && WriteAll(bytes, file, error);
}

}  // namespace engine
