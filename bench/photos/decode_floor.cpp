// The floor of the similar-photo benchmark: every photo decoded into a thumbnail of the finder's
// size (256 pixels, never enlarged) with libvips' shrink-on-load, on every core, and nothing else:
// no signature, no thumbnail JPEG, no colour conversion, no checks of the files. HEIF is decoded
// from its primary image, as the finder does. Prints the wall time.
//
// usage: decode_floor [--threads N] FILE...
#include <vips/vips.h>

#include <strings.h>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

bool isHeif(const char* path) {
    const char* dot = std::strrchr(path, '.');
    return dot && (strcasecmp(dot, ".heic") == 0 || strcasecmp(dot, ".heif") == 0 ||
                   strcasecmp(dot, ".avif") == 0);
}

bool decode(const char* path) {
    VipsImage* thumbnail = nullptr;
    int failed;
    if (isHeif(path)) {
        // The primary image, never a preview stored in the file.
        VipsImage* image = nullptr;
        failed = vips_heifload(path, &image, "thumbnail", FALSE, "access", VIPS_ACCESS_SEQUENTIAL,
                               nullptr);
        if (failed == 0) {
            failed = vips_thumbnail_image(image, &thumbnail, 256, "height", 256, "size",
                                          VIPS_SIZE_DOWN, nullptr);
            g_object_unref(image);
        }
    } else {
        failed =
            vips_thumbnail(path, &thumbnail, 256, "height", 256, "size", VIPS_SIZE_DOWN, nullptr);
    }
    if (failed != 0) {
        vips_error_clear();
        return false;
    }
    size_t size = 0;
    void* pixels = vips_image_write_to_memory(thumbnail, &size);
    g_object_unref(thumbnail);
    g_free(pixels);
    return pixels != nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    unsigned threads = std::thread::hardware_concurrency();
    std::vector<const char*> files;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--threads") == 0 && i + 1 < argc) {
            threads = static_cast<unsigned>(std::atoi(argv[++i]));
        } else {
            files.push_back(argv[i]);
        }
    }
    if (files.empty() || threads == 0 || vips_init(argv[0]) != 0) {
        std::fprintf(stderr, "usage: decode_floor [--threads N] FILE...\n");
        return 2;
    }
    // One thread per photo, as many photos at once as threads.
    vips_concurrency_set(1);
    vips_cache_set_max(0);

    const auto start = std::chrono::steady_clock::now();
    std::atomic<size_t> next{0};
    std::atomic<size_t> failed{0};
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t) {
        workers.emplace_back([&] {
            for (size_t i; (i = next++) < files.size();) {
                if (!decode(files[i])) ++failed;
            }
        });
    }
    for (std::thread& worker : workers) worker.join();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("decoded %zu, failed %zu, threads %u, %.2f s\n", files.size() - failed.load(),
                failed.load(), threads, seconds);
    return 0;
}
