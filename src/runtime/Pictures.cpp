#include "runtime/Pictures.h"

#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <string>

#include "runtime/BackgroundWorker.h"

namespace runtime {

namespace {

Result<SharedPixels> failed(std::string why) { return Result<SharedPixels>::failure("can't decode picture: " + why); }

void runInBackground(std::function<Result<SharedPixels>()> work, Pictures::Done onComplete) {
  BackgroundWorker::shared().runThen(
      [work = std::move(work)] {
        try {
          return work();
        } catch (const std::exception& error) {
          return failed(error.what());
        }
      },
      std::move(onComplete));
}

bool startsWith(std::span<const std::uint8_t> bytes, std::initializer_list<std::uint8_t> signature) {
  return bytes.size() >= signature.size() && std::equal(signature.begin(), signature.end(), bytes.begin());
}

// Why a picture of that size is not decoded; empty when it is.
std::string refusedSize(long width, long height) {
  if (width <= 0 || height <= 0) return "the picture has no pixels";
  if (width > Pictures::MAX_SIDE || height > Pictures::MAX_SIDE || width * height > Pictures::MAX_PIXELS)
    return "the picture is too large (" + std::to_string(width) + " by " + std::to_string(height) + ")";
  return {};
}

std::uint32_t bigEndian(const std::uint8_t* p) {
  return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | std::uint32_t(p[3]);
}

// Whether every chunk of the PNG file, up to its end chunk, lies within its
// bytes. libpng allocates a chunk's declared length before it reads it, so
// a few bytes claiming a chunk of 2 GB would cost that much.
bool chunksFit(std::span<const std::uint8_t> bytes) {
  constexpr std::size_t framing = 12;  // length, type, CRC
  for (std::size_t at = 8; bytes.size() - at >= framing;) {
    const std::size_t length = bigEndian(&bytes[at]);
    if (length > bytes.size() - at - framing) return false;
    if (std::equal(&bytes[at + 4], &bytes[at + 8], "IEND")) return true;
    at += framing + length;
  }
  return false;
}

// libpng's simplified reader checks every chunk and stops at the end of the
// bytes: a damaged or truncated file fails once, with its message, and
// warnings are kept, not printed.
Result<SharedPixels> decodePng(std::span<const std::uint8_t> bytes) {
  if (!chunksFit(bytes)) return failed("the PNG file ends inside a chunk");
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return failed(image.message);
  if (std::string refused = refusedSize(long(image.width), long(image.height)); !refused.empty()) {
    png_image_free(&image);
    return failed(refused);
  }
  image.format = PNG_FORMAT_RGBA;
  auto pixels = std::make_shared<PixelData>(int(image.width), int(image.height));
  if (!png_image_finish_read(&image, nullptr, pixels->rgba.data(), 0, nullptr)) {
    png_image_free(&image);
    return failed(image.message);
  }
  return SharedPixels(std::move(pixels));
}

// libjpeg reports errors by a jump out of the decoder. Everything it can
// jump past lives in plain C structures here, and each step that may jump
// sets its own landing point, so no C++ object is ever skipped.
struct JpegError {
  jpeg_error_mgr manager;
  std::jmp_buf landing;
  char message[JMSG_LENGTH_MAX];
};

// A progressive file may hold any number of scans, each a pass over the
// whole picture; real pictures have about ten.
constexpr int kMaxJpegScans = 100;

[[noreturn]] void jpegFails(j_common_ptr info) {
  auto* error = reinterpret_cast<JpegError*>(info->err);
  error->manager.format_message(info, error->message);
  std::longjmp(error->landing, 1);
}

// Warnings (corrupt data, a premature end) fail the picture too; trace
// messages are dropped.
void jpegMessage(j_common_ptr info, int level) {
  if (level < 0) jpegFails(info);
}

void jpegProgress(j_common_ptr info) {
  auto* decoder = reinterpret_cast<j_decompress_ptr>(info);
  if (decoder->input_scan_number <= kMaxJpegScans) return;
  auto* error = reinterpret_cast<JpegError*>(info->err);
  std::snprintf(error->message, sizeof error->message, "more than %d scans", kMaxJpegScans);
  std::longjmp(error->landing, 1);
}

bool readJpegHeader(jpeg_decompress_struct* info, JpegError* error, std::span<const std::uint8_t> bytes) {
  if (setjmp(error->landing)) return false;
  jpeg_mem_src(info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(info, TRUE);
  return true;
}

bool readJpegRows(jpeg_decompress_struct* info, JpegError* error, std::uint8_t* rows, std::size_t stride) {
  if (setjmp(error->landing)) return false;
  info->out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(info);
  while (info->output_scanline < info->output_height) {
    JSAMPROW row = rows + std::size_t(info->output_scanline) * stride;
    jpeg_read_scanlines(info, &row, 1);
  }
  jpeg_finish_decompress(info);
  return true;
}

Result<SharedPixels> decodeJpeg(std::span<const std::uint8_t> bytes) {
  jpeg_decompress_struct info{};
  JpegError error{};
  jpeg_progress_mgr progress{};
  info.err = jpeg_std_error(&error.manager);
  error.manager.error_exit = jpegFails;
  error.manager.emit_message = jpegMessage;
  progress.progress_monitor = jpegProgress;
  jpeg_create_decompress(&info);
  info.progress = &progress;
  const auto destroyed = [&](Result<SharedPixels> result) {
    jpeg_destroy_decompress(&info);
    return result;
  };
  if (!readJpegHeader(&info, &error, bytes)) return destroyed(failed(error.message));
  if (std::string refused = refusedSize(long(info.image_width), long(info.image_height)); !refused.empty())
    return destroyed(failed(refused));
  auto pixels = std::make_shared<PixelData>(int(info.image_width), int(info.image_height));
  if (!readJpegRows(&info, &error, pixels->rgba.data(), std::size_t(pixels->width) * 4))
    return destroyed(failed(error.message));
  return destroyed(SharedPixels(std::move(pixels)));
}

}  // namespace

Result<SharedPixels> Pictures::decode(std::span<const std::uint8_t> bytes) {
  if (bytes.empty()) return failed("no bytes");
  if (startsWith(bytes, {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'})) return decodePng(bytes);
  if (startsWith(bytes, {0xFF, 0xD8, 0xFF})) return decodeJpeg(bytes);
  return failed("not a PNG or JPEG picture");
}

void Pictures::decodeInBackground(Bytes bytes, Done onComplete) {
  runInBackground([bytes = std::move(bytes)] { return decode(bytes); }, std::move(onComplete));
}

void Pictures::readInBackground(std::filesystem::path file, Done onComplete) {
  runInBackground(
      [file = std::move(file)] {
        auto bytes = Files::readBytes(file);
        if (!bytes) return Result<SharedPixels>::failure(bytes.error());
        auto pixels = decode(bytes.value());
        if (!pixels) return Result<SharedPixels>::failure(pixels.error() + " (" + file.string() + ")");
        return pixels;
      },
      std::move(onComplete));
}

SharedPixels Pictures::masked(const PixelData* colour, const PixelData& mask) {
  auto out = std::make_shared<PixelData>(colour ? *colour : PixelData(mask.width, mask.height));
  if (!colour) std::fill(out->rgba.begin(), out->rgba.end(), 0xFF);
  // Rows actually held, should either block be shorter than its size says.
  auto rows = [](const PixelData& p) { return p.width > 0 ? int(p.rgba.size() / (std::size_t(p.width) * 4)) : 0; };
  const int width = std::min(out->width, mask.width);
  const int height = std::min({out->height, mask.height, rows(*out), rows(mask)});
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) out->at(x, y)[3] = mask.at(x, y)[0];
  return out;
}

Result<Bytes> Pictures::encodePng(const PixelData& pixels) {
  if (pixels.empty() || pixels.rgba.size() != std::size_t(pixels.width) * std::size_t(pixels.height) * 4)
    return Result<Bytes>::failure("can't encode PNG: no pixels");
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = png_uint_32(pixels.width);
  image.height = png_uint_32(pixels.height);
  image.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels.rgba.data(), 0, nullptr))
    return Result<Bytes>::failure(std::string("can't encode PNG: ") + image.message);
  Bytes png(size);
  if (!png_image_write_to_memory(&image, png.data(), &size, 0, pixels.rgba.data(), 0, nullptr))
    return Result<Bytes>::failure(std::string("can't encode PNG: ") + image.message);
  png.resize(size);
  return png;
}

}  // namespace runtime
