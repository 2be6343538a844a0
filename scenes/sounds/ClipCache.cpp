#include "scenes/sounds/ClipCache.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Log.h"
#include "scenes/sounds/RecipesDigest.h"

namespace dl::sounds {
namespace {

constexpr char kMagic[8] = {'D', 'L', 'C', 'L', 'I', 'P', 'S', '\n'};
constexpr std::uint32_t kFormat = 1;
// Clips longer than this (or more of them) are a broken file, not a cache.
constexpr std::uint64_t kMaxSamples = 64ull << 20;
constexpr std::uint32_t kMaxClips = 1024;

std::string& cacheFile() {
    static std::string file;
    return file;
}

// A fast 64-bit checksum of a buffer, eight bytes at a time.
std::uint64_t checksum(const std::uint8_t* data, std::size_t size) {
    std::uint64_t h = 0x9e3779b97f4a7c15ull ^ size;
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t w;
        std::memcpy(&w, data + i, 8);
        h = (h ^ w) * 0x100000001b3ull;
        h ^= h >> 29;
    }
    for (; i < size; ++i) h = (h ^ data[i]) * 0x100000001b3ull;
    return h;
}

class Reader {
  public:
    Reader(const std::uint8_t* bytes, std::size_t end) : bytes_(bytes), end_(end) {}
    template <class T>
    bool take(T& out) {
        if (end_ - at_ < sizeof(T)) return false;
        std::memcpy(&out, bytes_ + at_, sizeof(T));
        at_ += sizeof(T);
        return true;
    }
    bool take(void* out, std::size_t size) {
        if (end_ - at_ < size) return false;
        std::memcpy(out, bytes_ + at_, size);
        at_ += size;
        return true;
    }
    bool done() const { return at_ == end_; }

  private:
    const std::uint8_t* bytes_;
    std::size_t end_;
    std::size_t at_ = 0;
};

template <class T>
void put(std::vector<std::uint8_t>& out, const T& value) {
    const std::size_t at = out.size();
    out.resize(at + sizeof(T));
    std::memcpy(out.data() + at, &value, sizeof(T));
}

}  // namespace

std::uint64_t ClipCache::key() {
    static const std::uint64_t value = [] {
        std::vector<std::uint8_t> id;
        put(id, kRecipesDigest);
        put(id, kRecipesVersion);
        return checksum(id.data(), id.size());
    }();
    return value;
}

ClipTable ClipCache::read(const std::string& file, std::string& problem) {
    problem.clear();
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return {};  // none yet: nothing to say
    // Megabytes of samples, read into a buffer left unfilled until the file fills it (a start
    // pays for every pass over them).
    const std::size_t size = std::size_t(std::max<std::streamoff>(in.tellg(), 0));
    const std::unique_ptr<std::uint8_t[]> buffer(new std::uint8_t[size]);
    const std::span<const std::uint8_t> bytes(buffer.get(), size);
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(buffer.get()), std::streamsize(size))) {
        problem = "unreadable";
        return {};
    }
    std::uint64_t sum = 0;
    if (bytes.size() < sizeof kMagic + sizeof sum ||
        std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) {
        problem = "not a clip cache";
        return {};
    }
    const std::size_t body = bytes.size() - sizeof sum;
    std::memcpy(&sum, bytes.data() + body, sizeof sum);
    if (sum != checksum(bytes.data(), body)) {
        problem = "damaged";
        return {};
    }
    Reader r(bytes.data(), body);
    char magic[sizeof kMagic];
    std::uint32_t format = 0, count = 0;
    std::uint64_t key = 0;
    r.take(magic, sizeof magic);
    if (!r.take(format) || format != kFormat || !r.take(key) || key != ClipCache::key()) {
        problem = "made by another build";
        return {};
    }
    ClipTable clips;
    if (!r.take(count) || count > kMaxClips) count = 0, problem = "damaged";
    for (std::uint32_t i = 0; i < count && problem.empty(); ++i) {
        std::uint32_t nameSize = 0, channels = 0;
        std::uint64_t samples = 0;
        std::string name;
        std::vector<float> data;
        bool ok = r.take(nameSize) && nameSize < 256;
        if (ok) name.resize(nameSize);
        ok = ok && r.take(name.data(), nameSize) && r.take(channels) && r.take(samples) &&
             samples <= kMaxSamples;
        if (ok) data.resize(samples);
        if (!ok || !r.take(data.data(), samples * sizeof(float))) {
            problem = "damaged";
            break;
        }
        clips.emplace(name, AudioClip::fromFloat(name, int(channels), std::move(data)));
    }
    if (problem.empty() && !r.done()) problem = "damaged";
    if (!problem.empty()) return {};
    return clips;
}

bool ClipCache::write(const std::string& file, const ClipTable& clips, std::string& problem) {
    std::vector<std::uint8_t> out(std::begin(kMagic), std::end(kMagic));
    put(out, kFormat);
    put(out, key());
    put(out, std::uint32_t(clips.size()));
    for (const auto& [name, clip] : clips) {
        put(out, std::uint32_t(name.size()));
        out.insert(out.end(), name.begin(), name.end());
        put(out, std::uint32_t(clip->channels()));
        const auto samples = clip->floatSamples();
        put(out, std::uint64_t(samples.size()));
        const auto* p = reinterpret_cast<const std::uint8_t*>(samples.data());
        out.insert(out.end(), p, p + samples.size_bytes());
    }
    put(out, checksum(out.data(), out.size()));

    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path target(file);
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), error);
    const fs::path scratch = target.string() + ".new";
    {
        std::ofstream f(scratch, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(out.data()), std::streamsize(out.size()));
        if (!f) {
            problem = "cannot write " + scratch.string();
            fs::remove(scratch, error);
            return false;
        }
    }
    fs::rename(scratch, target, error);
    if (error) {
        problem = "cannot replace " + file + ": " + error.message();
        fs::remove(scratch, error);
        return false;
    }
    return true;
}

ClipTable ClipCache::loadOrMake(const std::string& file) {
    std::string problem;
    ClipTable clips = read(file, problem);
    // Every clip of the recipes must be there; a cache of another set is made again.
    if (!clips.empty() && clips.size() == gameClipNames().size()) return clips;
    if (!problem.empty())
        Log::line("The sound cache " + file + " is " + problem + "; making the sounds again");
    clips = makeGameClips();
    if (!write(file, clips, problem)) Log::line("Cannot keep the sounds: " + problem);
    return clips;
}

void useClipCache(std::string file) {
    cacheFile() = std::move(file);
}

const ClipTable& gameClips() {
    static const ClipTable clips =
        cacheFile().empty() ? makeGameClips() : ClipCache::loadOrMake(cacheFile());
    return clips;
}

}  // namespace dl::sounds
