#include "engine/render/sprite.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <numeric>
#include <optional>
#include <thread>
#include <vector>

#include <pugixml.hpp>

#include "engine/assets/assets.h"
#include "engine/assets/element.h"
#include "engine/core/log.h"
#include "engine/render/sprite_atlas.h"

namespace engine {
namespace {

// A sprite is rasterised at its native size times a power of two.
constexpr int coarsestLevel = -3;
constexpr int finestLevel = 2;
constexpr float allowedStretch = 1.15f;  // a level serves until it would be enlarged by more than this

std::string PathOf(std::string_view name) {
    return fmt::format("Atlas/{}.svg", name);
}

/// A picture drawn at some size. Any thread may make one; only the main thread logs.
struct Raster {
    Bitmap bitmap;
    Vec2 used;
    bool opaqueMiddle = false;
    std::string error;  // and a clear bitmap

    void LogError() const {
        if (!error.empty()) Log::Error("{}", error);
    }
};

/// Gives a clear bitmap, and says why, when the picture cannot be drawn.
Bitmap Rasterise(const std::string& name, const std::string& svg, int width, int height, std::string& error) {
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* surface = stream ? IMG_LoadSizedSVG_RW(stream, width, height) : nullptr;
    if (stream) SDL_RWclose(stream);

    Bitmap bitmap{width, height, std::vector<std::uint8_t>(4 * static_cast<std::size_t>(width) * height)};
    if (!surface) {
        error = fmt::format("{}: {}", PathOf(name), SDL_GetError());
        return bitmap;
    }
    for (int y = 0; y < std::min(height, surface->h); ++y) {
        const std::uint8_t* from =
            static_cast<const std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
        std::uint8_t* to = &bitmap.pixels[4 * static_cast<std::size_t>(y) * width];
        for (int x = 0; x < std::min(width, surface->w); ++x, from += 4, to += 4) {
            for (int channel = 0; channel < 3; ++channel) to[channel] = (from[channel] * from[3] + 127) / 255;
            to[3] = from[3];
        }
    }
    SDL_FreeSurface(surface);
    return bitmap;
}

/// Whether every pixel of the middle of a bitmap, between a border of so many pixels, and of the ring around it is
/// opaque. The rim that the atlas adds repeats the outermost pixels, so past the edge the ring is those.
bool OpaqueMiddle(const Bitmap& bitmap, Vec2 used, Sprite::Border border) {
    constexpr std::uint8_t opaque = UINT8_MAX;
    const int left = std::max(static_cast<int>(std::floor(border.left)) - 1, 0);
    const int top = std::max(static_cast<int>(std::floor(border.top)) - 1, 0);
    const int right = std::min(static_cast<int>(std::ceil(used.x - border.right)) + 1, bitmap.width);
    const int bottom = std::min(static_cast<int>(std::ceil(used.y - border.bottom)) + 1, bitmap.height);
    if (left >= right || top >= bottom) return false;
    for (int y = top; y < bottom; ++y) {
        const std::uint8_t* row = &bitmap.pixels[4 * static_cast<std::size_t>(y) * bitmap.width];
        for (int x = left; x < right; ++x) {
            if (row[4 * x + 3] != opaque) return false;
        }
    }
    return true;
}

}  // namespace

struct Sprite::Data {
    /// Logs what is wrong, and gives nothing, when the file is missing or malformed.
    static std::unique_ptr<Data> Load(std::string_view name);

    /// The whole picture in about `scale` pixels a unit, and the part of the bitmap that it covers. Safe on any
    /// thread.
    Raster Draw(float scale) const {
        scale = std::min(scale, SpriteAtlas::largestSide / std::max(size.x, size.y));
        const Vec2 pixels = glm::max(glm::ceil(size * scale), Vec2(1));
        // The rasteriser keeps the proportions, and fills the tighter axis.
        const float fitted = std::min(pixels.x / size.x, pixels.y / size.y);
        Raster raster;
        raster.bitmap = Rasterise(name, svg, static_cast<int>(pixels.x), static_cast<int>(pixels.y), raster.error);
        raster.used = size * fitted;
        return raster;
    }
    /// A level for the atlas, its rim included.
    Raster DrawLevel(int level) const {
        Raster raster = Draw(std::ldexp(1.0f, level));
        const float scale = raster.used.x / size.x;
        raster.opaqueMiddle = raster.error.empty() && OpaqueMiddle(raster.bitmap, raster.used,
                                                                   {border.left * scale, border.top * scale,
                                                                    border.right * scale, border.bottom * scale});
        raster.bitmap = WithRim(raster.bitmap);
        return raster;
    }
    /// About how many pixels a level takes.
    float PixelsAt(int level) const { return size.x * size.y * std::ldexp(1.0f, 2 * level); }
    /// The level for `scale` screen pixels a unit, with the levels made void by the atlas starting afresh forgotten.
    int LevelFor(float scale);

    class Background;

    /// While `RasteriseAhead` runs a frame's drawing: the levels that it asked for and the atlas lacks, in order.
    static inline std::vector<std::pair<Data*, int>>* wanted = nullptr;

    std::string name;
    std::string svg;
    Vec2 size{0};
    Border border;

    std::array<Region, finestLevel - coarsestLevel + 1> levels;
    int atlasGeneration = 0;
    std::unique_ptr<Texture> tiled;
};

/// Draws pictures that are not in view yet, one at a time on a thread of its own, so that they are ready when they come
/// into view.
class Sprite::Data::Background {
public:
    static Background& Instance() {
        static Background instance;
        return instance;
    }

    /// Queues a level unless it is queued already, or the pictures kept waiting would take too much memory.
    void Ask(const Data* data, int level) {
        const float pixels = data->PixelsAt(level);
        const std::scoped_lock lock(mutex);
        if (Find(data, level) != jobs.end() || pixelsHeld + pixels > mostPixelsHeld) return;
        jobs.push_back({data, level, pixels});
        pixelsHeld += pixels;
        if (!worker.joinable()) worker = std::jthread([this](const std::stop_token& stop) { Work(stop); });
        changed.notify_all();
    }

    /// A level asked for earlier, waiting for it when it is being drawn. Nothing when it was not, or not yet, begun:
    /// then it is the caller's to draw.
    std::optional<Raster> Take(const Data* data, int level) {
        std::unique_lock lock(mutex);
        const auto job = Find(data, level);
        if (job == jobs.end()) return std::nullopt;
        if (job->begun) changed.wait(lock, [&] { return job->raster.has_value(); });
        std::optional<Raster> raster = std::move(job->raster);
        pixelsHeld -= job->pixels;
        jobs.erase(job);
        return raster;
    }

private:
    static constexpr float mostPixelsHeld = 2 * 1024 * 1024;  // 8 MB

    struct Job {
        const Data* data;
        int level;
        float pixels;
        bool begun = false;
        std::optional<Raster> raster;
    };

    std::list<Job>::iterator Find(const Data* data, int level) {
        return std::ranges::find_if(jobs, [&](const Job& job) { return job.data == data && job.level == level; });
    }

    void Work(const std::stop_token& stop) {
        std::unique_lock lock(mutex);
        while (true) {
            const auto waiting = [&] { return std::ranges::find(jobs, false, &Job::begun); };
            if (!changed.wait(lock, stop, [&] { return waiting() != jobs.end(); }) || stop.stop_requested()) return;
            const auto job = waiting();
            job->begun = true;
            lock.unlock();
            Raster raster = job->data->DrawLevel(job->level);  // the job stays in the list until it is taken
            lock.lock();
            job->raster = std::move(raster);
            changed.notify_all();
        }
    }

    std::mutex mutex;
    std::condition_variable_any changed;
    std::list<Job> jobs;
    float pixelsHeld = 0;
    std::jthread worker;  // last, so that it stops before the rest goes
};

int Sprite::Data::LevelFor(float scale) {
    const SpriteAtlas& atlas = SpriteAtlas::Shared();
    if (atlasGeneration != atlas.Generation()) {
        levels.fill({});
        atlasGeneration = atlas.Generation();
    }
    int level = coarsestLevel;
    while (level < finestLevel && std::ldexp(allowedStretch, level) < scale) ++level;
    return level;
}

std::unique_ptr<Sprite::Data> Sprite::Data::Load(std::string_view name) {
    const std::string path = PathOf(name);
    std::optional<std::string> text = Assets::Read(path);
    if (!text) {
        Log::Error("{}: there is no such sprite", path);
        return nullptr;
    }
    const auto fail = [&](std::ptrdiff_t offset, std::string_view reason) {
        const auto end = text->begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(*text));
        Log::Error("{}:{}: {}", path, std::count(text->begin(), end, '\n') + 1, reason);
        return nullptr;
    };

    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(text->data(), text->size());
    if (!parsed) return fail(parsed.offset, parsed.description());
    const pugi::xml_node root = document.child("svg");

    auto data = std::make_unique<Data>();
    std::vector<float> viewBox, slice;
    if (ParseValue(root.attribute("viewBox").value(), viewBox) && viewBox.size() == 4) {
        data->size = {viewBox[2], viewBox[3]};
    }
    data->size = {root.attribute("width").as_float(data->size.x), root.attribute("height").as_float(data->size.y)};
    if (!(data->size.x > 0 && data->size.y > 0 && std::isfinite(data->size.x + data->size.y))) {
        return fail(root.offset_debug(), "the <svg> root needs a width and a height");
    }
    if (const pugi::xml_attribute given = root.attribute("data-slice")) {
        if (!ParseValue(given.value(), slice) || slice.size() != 4) {
            return fail(root.offset_debug(), "data-slice needs four numbers: left, top, right, bottom");
        }
        data->border = {slice[0], slice[1], slice[2], slice[3]};
    }
    data->name = name;
    data->svg = std::move(*text);
    return data;
}

Sprite Sprite::Find(std::string_view name) {
    static std::map<std::string, std::unique_ptr<Data>, std::less<>> loaded;
    if (name.empty()) return {};
    auto found = loaded.find(name);
    if (found == loaded.end()) found = loaded.emplace(name, Data::Load(name)).first;
    return Sprite(found->second.get());
}

bool Sprite::Exists(std::string_view name) {
    return Assets::Exists(PathOf(name));
}

const std::string& Sprite::Name() const {
    static const std::string none;
    return data ? data->name : none;
}

Vec2 Sprite::Size() const {
    return data ? data->size : Vec2(0);
}

Sprite::Border Sprite::Slice() const {
    return data ? data->border : Border{};
}

Sprite::Region Sprite::Rasterised(float scale) const {
    if (!data) return {};
    const int level = data->LevelFor(scale);
    Region& region = data->levels[level - coarsestLevel];
    if (region.texture) return region;

    SpriteAtlas& atlas = SpriteAtlas::Shared();
    if (std::optional<Raster> drawn = Data::Background::Instance().Take(data, level)) {
        drawn->LogError();
        region = atlas.AddWithRim(std::move(drawn->bitmap), drawn->used);
        region.opaqueMiddle = drawn->opaqueMiddle;
    } else if (Data::wanted) {
        const std::pair asked(data, level);
        if (std::ranges::find(*Data::wanted, asked) == Data::wanted->end()) Data::wanted->push_back(asked);
    } else {
        Raster raster = data->DrawLevel(level);
        raster.LogError();
        region = atlas.AddWithRim(std::move(raster.bitmap), raster.used);
        region.opaqueMiddle = raster.opaqueMiddle;
    }
    return region;
}

void Sprite::RasteriseSoon(float scale) const {
    if (!data) return;
    const int level = data->LevelFor(scale);
    if (!data->levels[level - coarsestLevel].texture) Data::Background::Instance().Ask(data, level);
}

bool Sprite::RasteriseAhead(const std::function<void()>& draw) {
    std::vector<std::pair<Data*, int>> missing;
    Data::wanted = &missing;
    try {
        draw();
    } catch (...) {
        Data::wanted = nullptr;
        throw;
    }
    Data::wanted = nullptr;
    if (missing.empty()) return false;

    // Each picture is drawn apart from the others; they join the atlas in the order asked for, as one by one. The
    // largest are taken up first, so that no large one is left to a single thread at the end.
    std::vector<std::size_t> order(missing.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::ranges::stable_sort(order, std::greater{}, [&](std::size_t i) {
        const auto [data, level] = missing[i];
        return data->PixelsAt(level);
    });
    std::vector<Raster> rasters(missing.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t i; (i = next++) < missing.size();) {
            const auto [data, level] = missing[order[i]];
            rasters[order[i]] = data->DrawLevel(level);
        }
    };
    constexpr std::size_t mostWorkers = 3;  // besides this thread; a phone has about four fast cores
    const std::size_t workers =
        std::min({missing.size() - 1, mostWorkers, std::size_t{std::thread::hardware_concurrency()}});
    {
        std::vector<std::jthread> threads;
        for (std::size_t i = 0; i < workers; ++i) threads.emplace_back(work);
        work();
    }
    SpriteAtlas& atlas = SpriteAtlas::Shared();
    for (std::size_t i = 0; i < missing.size(); ++i) {
        const auto [data, level] = missing[i];
        rasters[i].LogError();
        Region& region = data->levels[level - coarsestLevel];
        region = atlas.AddWithRim(std::move(rasters[i].bitmap), rasters[i].used);
        region.opaqueMiddle = rasters[i].opaqueMiddle;
    }
    return true;
}

const Texture* Sprite::Tiled() const {
    if (!data) return nullptr;
    if (!data->tiled) {
        const Raster raster = data->Draw(1);
        raster.LogError();
        const Bitmap& bitmap = raster.bitmap;
        data->tiled =
            std::make_unique<Texture>(bitmap.width, bitmap.height, Texture::Format::Rgba, Texture::Wrap::Repeat);
        data->tiled->Update(0, 0, bitmap.width, bitmap.height, bitmap.pixels.data());
    }
    return data->tiled.get();
}

bool ParseValue(std::string_view text, Sprite& value) {
    static std::map<std::string, Sprite, std::less<>> known;  // spares a look at the disk for every copy of a template
    auto found = known.find(text);
    if (found == known.end()) {
        if (!text.empty() && !Sprite::Exists(text)) return false;
        found = known.emplace(text, Sprite::Find(text)).first;
    }
    value = found->second;
    return true;
}

}  // namespace engine
