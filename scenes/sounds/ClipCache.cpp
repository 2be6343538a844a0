/*
 * Keeps the generated sound clips in one binary file, so that a later start can read them instead
 * of making them. The first call for the clips loads the file if its format, key, checksum and
 * clip count all fit; otherwise the clips are made anew and the file is replaced. The layout is
 * magic, format, key and clip count, then for each clip its name, channels and samples, and a
 * checksum of all that at the end. Writer and reader must agree on this order, and the file's path
 * must be set before the first request.
 */
#include "scenes/sounds/ClipCache.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <istream>
#include <iterator>
#include <vector>

#include "engine/core/Log.h"
#include "scenes/sounds/RecipesDigest.h"

namespace dl::sounds {
namespace {

constexpr char kMagic[8] = {'D', 'L', 'C', 'L', 'I', 'P', 'S', '\n'};
// Goes up whenever the layout changes; read turns away a file with another number.
constexpr std::uint32_t kFormat = 1;
// Clips longer than this (or more of them) are a broken file, not a cache.
constexpr std::uint64_t kMaxSamples = 64ull << 20;
constexpr std::uint32_t kMaxClips = 1024;

// The path lives in a function's static, so it exists whenever it is first asked for, even during
// start-up of other globals.
std::string& cacheFile() {
    static std::string file;
    return file;
}

// A fast 64-bit checksum, eight bytes at a time from the start. It may be fed in pieces of
// any size: the sum is the same as over the whole in one go.
class Checksum {
  public:
    // The total length seeds the sum, so it must be known before the first byte is added.
    explicit Checksum(std::size_t total) : h_(0x9e3779b97f4a7c15ull ^ total) {}
    void add(const std::uint8_t* data, std::size_t size) {
        // Bytes left from the last piece are completed to a word first. With 5 held and 11 more
        // coming, 3 finish that word and the other 8 go in as a whole one.
        while (size > 0 && held_ > 0) {
            hold(*data++);
            --size;
        }
        for (; size >= 8; data += 8, size -= 8) {
            std::uint64_t w;
            std::memcpy(&w, data, 8);
            word(w);
        }
        while (size-- > 0) hold(*data++);
    }
    // The bytes past the last whole word count one by one.
    std::uint64_t value() const {
        // Works on a copy, so asking for the sum does not disturb it.
        std::uint64_t h = h_;
        for (std::size_t i = 0; i < held_; ++i) h = (h ^ pending_[i]) * kPrime;
        return h;
    }

  private:
    static constexpr std::uint64_t kPrime = 0x100000001b3ull;
    void word(std::uint64_t w) {
        h_ = (h_ ^ w) * kPrime;
        // Multiplying carries changes only towards the high bits; the shift brings them back down
        // to the low ones.
        h_ ^= h_ >> 29;
    }
    // Collects single bytes until eight make a word, then mixes them in just as the fast path
    // would.
    void hold(std::uint8_t byte) {
        pending_[held_++] = byte;
        if (held_ < 8) return;
        std::uint64_t w;
        std::memcpy(&w, pending_, 8);
        word(w);
        held_ = 0;
    }

    std::uint64_t h_;
    std::uint8_t pending_[8] = {};
    std::size_t held_ = 0;
};

std::uint64_t checksum(const std::uint8_t* data, std::size_t size) {
    Checksum sum(size);
    sum.add(data, size);
    return sum.value();
}

// Reads a cache front to back straight into where its parts go (megabytes of samples: a
// start pays for every pass over them, and for every page an extra copy would touch), summing
// the body as it goes.
class Reader {
  public:
    // The body is everything before the stored checksum, so no take can run into it.
    Reader(std::istream& in, std::size_t body) : in_(in), left_(body), sum_(body) {}
    template <class T>
    bool take(T& out) {
        return take(&out, sizeof(T));
    }
    // Fails without reading if fewer bytes are left than asked for. Bytes enter the sum only after
    // a full read.
    bool take(void* out, std::size_t size) {
        if (left_ < size || !in_.read(static_cast<char*>(out), std::streamsize(size))) return false;
        left_ -= size;
        sum_.add(static_cast<const std::uint8_t*>(out), size);
        return true;
    }
    std::size_t left() const { return left_; }
    bool done() const { return left_ == 0; }
    std::uint64_t sum() const { return sum_.value(); }

  private:
    std::istream& in_;
    std::size_t left_;
    Checksum sum_;
};

// Appends the value's raw bytes in the machine's own order, so T must be plain data without
// pointers.
template <class T>
void put(std::vector<std::uint8_t>& out, const T& value) {
    const std::size_t at = out.size();
    out.resize(at + sizeof(T));
    std::memcpy(out.data() + at, &value, sizeof(T));
}

}  // namespace

// Ties a cache to the recipes that made it: another digest or version gives another key, and read
// then refuses the file. Computed once per run.
std::uint64_t ClipCache::key() {
    static const std::uint64_t value = [] {
        std::vector<std::uint8_t> id;
        put(id, kRecipesDigest);
        put(id, kRecipesVersion);
        return checksum(id.data(), id.size());
    }();
    return value;
}

// An empty table with an empty problem means there is no file; an empty table with a problem means
// the file was refused. No partly read table is handed out.
ClipTable ClipCache::read(const std::string& file, std::string& problem) {
    problem.clear();
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return {};  // none yet: nothing to say
    // The stream was opened at its end, so its position is the size; a failed query gives -1,
    // which becomes 0 and is refused below.
    const std::size_t size = std::size_t(std::max<std::streamoff>(in.tellg(), 0));
    in.seekg(0);
    std::uint64_t sum = 0;
    char magic[sizeof kMagic];
    // The size check also keeps the subtraction of the checksum's size further down from wrapping
    // below zero.
    if (size < sizeof kMagic + sizeof sum || !in.read(magic, sizeof magic) ||
        std::memcmp(magic, kMagic, sizeof kMagic) != 0) {
        problem = "not a clip cache";
        return {};
    }
    // Back to the start, because the stored checksum covers the magic as well and the reader has
    // to sum it too.
    in.seekg(0);
    Reader r(in, size - sizeof sum);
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
        // The limit on samples comes before the multiplication, so that cannot overflow. The
        // comparison with the bytes left comes before the resize, so a damaged count cannot claim
        // memory the file could not fill.
        ok = ok && r.take(name.data(), nameSize) && r.take(channels) && r.take(samples) &&
             samples <= kMaxSamples && samples * sizeof(float) <= r.left();
        if (ok) data.resize(samples);
        if (!ok || !r.take(data.data(), samples * sizeof(float))) {
            problem = "damaged";
            break;
        }
        clips.emplace(name, AudioClip::fromFloat(name, int(channels), std::move(data)));
    }
    // Bytes left over after the last clip mean that the counts and the contents disagree.
    if (problem.empty() && !r.done()) problem = "damaged";
    // The stored sum is read from the stream directly, not through the reader, which would add it
    // to the sum being checked.
    if (problem.empty() && (!in.read(reinterpret_cast<char*>(&sum), sizeof sum) || sum != r.sum()))
        problem = "damaged";
    if (!problem.empty()) return {};
    return clips;
}

// Builds the whole file in memory, then writes it under a scratch name beside the target. On
// failure it fills in problem, tries to remove the scratch file and returns false.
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
    // The sum is taken before put grows the buffer, so it covers everything up to itself.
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
    // The stream's scope has ended, so the scratch file is closed before it takes the target's
    // name. An older cache stays in place until this step.
    fs::rename(scratch, target, error);
    if (error) {
        problem = "cannot replace " + file + ": " + error.message();
        fs::remove(scratch, error);
        return false;
    }
    return true;
}

// Returns clips whether or not the file can be used: a failed write is only logged, and the next
// start makes the sounds again.
ClipTable ClipCache::loadOrMake(const std::string& file) {
    std::string problem;
    ClipTable clips = read(file, problem);
    // Every clip of the recipes must be there; a cache of another set is made again.
    if (!clips.empty() && clips.size() == gameClipNames().size()) return clips;
    // A file that is simply absent leaves problem empty, so a first start logs nothing here.
    if (!problem.empty())
        Log::line("The sound cache " + file + " is " + problem + "; making the sounds again");
    clips = makeGameClips();
    if (!write(file, clips, problem)) Log::line("Cannot keep the sounds: " + problem);
    return clips;
}

// Has an effect only before the first gameClips call, which settles the table for the rest of the
// run.
void useClipCache(std::string file) {
    cacheFile() = std::move(file);
}

const ClipTable& gameClips() {
    // Made on the first call and kept, so that call bears the whole cost of loading or making.
    // Without a path no file is read or written.
    static const ClipTable clips =
        cacheFile().empty() ? makeGameClips() : ClipCache::loadOrMake(cacheFile());
    return clips;
}

}  // namespace dl::sounds
