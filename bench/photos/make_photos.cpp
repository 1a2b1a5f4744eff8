// Writes the similar-photo benchmark's fixture: photo-like pictures (colour areas, detail and
// sensor-like noise) in the formats the finder reads, and a share of planted copies of them,
// resized and recompressed. Lists each copy with its original in a file of its own.
//
// usage: make_photos <photo folder> <planted list> [photos]
// A tenth of the originals are HEIF when libvips can encode HEIF here, otherwise JPEG.
#include <vips/vips.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Original {
    std::string path;
    int width;
    int height;
    const char* format;  // saver suffix with options
};

// A grid of random colours, `columns` wide, scaled smoothly to width x height.
VipsImage* colourField(int width, int height, int columns, int rows, std::mt19937& random, int low,
                       int high) {
    std::vector<uint8_t> cells(static_cast<size_t>(columns) * rows * 3);
    std::uniform_int_distribution<int> value(low, high);
    for (auto& cell : cells) cell = static_cast<uint8_t>(value(random));
    VipsImage* grid = vips_image_new_from_memory_copy(cells.data(), cells.size(), columns, rows, 3,
                                                      VIPS_FORMAT_UCHAR);
    VipsImage* out = nullptr;
    vips_resize(grid, &out, static_cast<double>(width) / columns, "vscale",
                static_cast<double>(height) / rows, "kernel", VIPS_KERNEL_CUBIC, nullptr);
    g_object_unref(grid);
    return out;
}

// A photo-like picture: broad colour areas, finer detail and sensor-like noise, different for
// every seed.
VipsImage* picture(int width, int height, int seed) {
    std::mt19937 random(static_cast<unsigned>(seed));
    VipsImage* layers[3] = {colourField(width, height, 6, 5, random, 0, 255),
                            colourField(width, height, 40, 30, random, 0, 60), nullptr};
    vips_gaussnoise(&layers[2], width, height, "sigma", 8.0, "mean", 0.0, "seed", seed, nullptr);
    VipsImage* sum = nullptr;
    vips_sum(layers, &sum, 3, nullptr);
    for (VipsImage* layer : layers) g_object_unref(layer);
    VipsImage* shifted = nullptr;
    vips_linear1(sum, &shifted, 0.85, -10.0, nullptr);
    g_object_unref(sum);
    VipsImage* out = nullptr;
    vips_cast_uchar(shifted, &out, nullptr);
    g_object_unref(shifted);
    VipsImage* srgb = nullptr;
    vips_copy(out, &srgb, "interpretation", VIPS_INTERPRETATION_sRGB, nullptr);
    g_object_unref(out);
    return srgb;
}

bool save(VipsImage* image, const std::string& path, const char* format) {
    void* buffer = nullptr;
    size_t length = 0;
    if (vips_image_write_to_buffer(image, format, &buffer, &length, nullptr) != 0) return false;
    FILE* file = std::fopen(path.c_str(), "wb");
    const bool ok = file && std::fwrite(buffer, 1, length, file) == length;
    if (file) std::fclose(file);
    g_free(buffer);
    return ok;
}

bool canEncodeHeif() {
    VipsImage* tiny = nullptr;
    vips_black(&tiny, 16, 16, "bands", 3, nullptr);
    void* buffer = nullptr;
    size_t length = 0;
    const bool ok = vips_image_write_to_buffer(tiny, ".heif", &buffer, &length, nullptr) == 0;
    g_free(buffer);
    g_object_unref(tiny);
    vips_error_clear();
    return ok;
}

template <typename Work>
void parallel(size_t count, Work work) {
    std::atomic<size_t> next{0};
    std::vector<std::thread> threads;
    const unsigned n = std::max(1u, std::thread::hardware_concurrency());
    for (unsigned t = 0; t < n; ++t) {
        threads.emplace_back([&] {
            for (size_t i; (i = next++) < count;) work(i);
        });
    }
    for (auto& thread : threads) thread.join();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || VIPS_INIT(argv[0]) != 0) {
        std::fprintf(stderr, "usage: make_photos <photo folder> <planted list> [photos]\n");
        return 2;
    }
    const std::string root = argv[1];
    const int total = argc > 3 ? std::atoi(argv[3]) : 500;
    const bool heif = canEncodeHeif();
    const int copies = total / 5;
    const int originals = total - copies;
    for (const char* sub : {"/camera", "/exports"}) {
        if (g_mkdir_with_parents((root + sub).c_str(), 0755) != 0) return 1;
    }

    // One in ten is a 12 MP JPEG, four a 2 MP JPEG, two a PNG, two a WebP, one a HEIF.
    std::vector<Original> list;
    for (int i = 0; i < originals; ++i) {
        char name[64];
        const int kind = i % 10;
        Original o{};
        if (kind == 0) {
            o = {"", 4000, 3000, ".jpg[Q=92]"};
        } else if (kind <= 4) {
            o = {"", 1632, 1224, ".jpg[Q=90]"};
        } else if (kind <= 6) {
            o = {"", 1600, 1200, ".png"};
        } else if (kind <= 8) {
            o = {"", 1632, 1224, ".webp[Q=85]"};
        } else {
            o = heif ? Original{"", 1632, 1224, ".heif[Q=60]"}
                     : Original{"", 1632, 1224, ".jpg[Q=90]"};
        }
        const char* extension = kind <= 4 ? "jpg" : kind <= 6 ? "png" : kind <= 8 ? "webp" : "heic";
        if (kind == 9 && !heif) extension = "jpg";
        std::snprintf(name, sizeof name, "/camera/IMG_%04d.%s", i, extension);
        o.path = root + name;
        list.push_back(o);
    }
    std::atomic<bool> failed{false};
    parallel(list.size(), [&](size_t i) {
        VipsImage* image = picture(list[i].width, list[i].height, static_cast<int>(i) + 1);
        if (!save(image, list[i].path, list[i].format)) failed = true;
        g_object_unref(image);
    });

    // Copies: resized to between half and four fifths, saved again as JPEG, PNG or WebP.
    std::vector<std::pair<std::string, std::string>> planted(copies);
    parallel(planted.size(), [&](size_t j) {
        const Original& original = list[(j * 4 + 1) % list.size()];
        const double scale = 0.5 + 0.3 * static_cast<double>(j % 7) / 6;
        const char* format = j % 5 == 0 ? ".png" : j % 5 == 1 ? ".webp[Q=75]" : ".jpg[Q=75]";
        const char* extension = j % 5 == 0 ? "png" : j % 5 == 1 ? "webp" : "jpg";
        char name[64];
        std::snprintf(name, sizeof name, "/exports/edit_%04zu.%s", j, extension);
        VipsImage* in = vips_image_new_from_file(original.path.c_str(), nullptr);
        VipsImage* resized = nullptr;
        if (!in || vips_resize(in, &resized, scale, nullptr) != 0 ||
            !save(resized, root + name, format)) {
            failed = true;
        }
        if (resized) g_object_unref(resized);
        if (in) g_object_unref(in);
        planted[j] = {root + name, original.path};
    });

    FILE* out = std::fopen(argv[2], "w");
    if (!out) return 1;
    for (const auto& [copy, original] : planted) {
        std::fprintf(out, "%s\t%s\n", copy.c_str(), original.c_str());
    }
    std::fclose(out);
    if (failed) std::fprintf(stderr, "some pictures could not be written\n");
    return failed ? 1 : 0;
}
