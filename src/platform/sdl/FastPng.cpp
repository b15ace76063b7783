/*
 * Writes an RGBA image to disk as a PNG with fast compression settings, through a temporary file
 * that takes the target's name only once it is complete. libpng reports a fatal error through
 * onError, which stores the message in the caller's string and jumps back to the setjmp in
 * writeFastPng. Success and failure then share one cleanup path.
 */
#include "platform/sdl/FastPng.h"

#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <cstdio>
#include <memory>

namespace platform::sdl {

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

void onError(png_structp png, png_const_charp msg) {
    auto* error = static_cast<std::string*>(png_get_error_ptr(png));
    *error = msg;
    // libpng requires an error handler not to return, so control goes back to the setjmp.
    png_longjmp(png, 1);
}

void onWarning(png_structp, png_const_charp) {}

} // namespace

bool writeFastPng(const std::filesystem::path& file, int w, int h,
                  const std::vector<std::uint8_t>& rgba, std::string& error) {
    // The buffer may be larger than needed but not smaller: 2 x 3 pixels need 24 bytes.
    if (w <= 0 || h <= 0 || rgba.size() < std::size_t(w) * std::size_t(h) * 4) {
        error = "no pixels";
        return false;
    }
    auto tmp = file;
    tmp += ".tmp";
    std::unique_ptr<std::FILE, FileCloser> out(std::fopen(tmp.c_str(), "wb"));
    if (!out) {
        error = "cannot open the file";
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, onError, onWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        error = "out of memory";
        return false;
    }
    // Built before setjmp, so a jump out of libpng skips no destructor.
    std::vector<png_const_bytep> rows(static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y)
        rows[static_cast<std::size_t>(y)] = rgba.data() + std::size_t(y) * std::size_t(w) * 4;
    volatile bool written = false; // set after setjmp: volatile, so a longjmp keeps it
    if (setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, out.get());
        png_set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), 8,
                     PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                     PNG_FILTER_TYPE_DEFAULT);
        // The "sub" filter and run-length matching: several times faster than the defaults,
        // and still small for screens of flat colour.
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
        png_set_compression_level(png, 1);
        png_set_compression_strategy(png, Z_RLE);
        png_write_info(png, info);
        png_write_rows(png, const_cast<png_bytepp>(rows.data()), static_cast<png_uint_32>(h));
        png_write_end(png, info);
        written = true;
    }
    png_destroy_write_struct(&png, &info);
    bool ok = written;
    // fclose flushes the last buffered bytes, so a full disk may show only here. An earlier
    // message from libpng is kept.
    if (std::fclose(out.release()) != 0 && ok) {
        error = "cannot write the file";
        ok = false;
    }
    std::error_code ec;
    // The file is closed by now, so the rename moves complete contents.
    if (ok) std::filesystem::rename(tmp, file, ec);
    if (ok && ec) {
        error = ec.message();
        ok = false;
    }
    if (!ok) std::filesystem::remove(tmp, ec);
    return ok;
}

} // namespace platform::sdl
