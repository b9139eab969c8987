#include "Platform/Storage/KeyValueStore.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "Platform/Device/Log.h"
#include "Platform/Storage/FileDescriptor.h"
#include "Platform/Strings.h"

namespace platform {
namespace fs = std::filesystem;
namespace {

// The file is this line, a SHA-256 of the rest, and each key and value as its length, a line feed and its bytes.
constexpr std::string_view kMagic = "GooseRidge store 1\n";

std::string checksum(std::string_view bytes) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
           reinterpret_cast<unsigned char*>(digest.data()));
    return digest;
}

constexpr std::size_t kHeadLength = kMagic.size() + SHA256_DIGEST_LENGTH;

/// The file of those entries into the buffer, with room for the checksum, which is left unset. Made in one piece, so
/// that the entries, most of them one large value, are copied once.
void layOut(const KeyValueStore::Entries& entries, std::string& bytes) {
    constexpr std::size_t kMostDigits = 20;
    std::size_t size = kHeadLength;
    for (const auto& [key, value] : entries) size += key.size() + value.size() + 2 * (kMostDigits + 1);
    bytes.clear();
    bytes.reserve(size);
    bytes.append(kMagic).append(SHA256_DIGEST_LENGTH, '\0');
    for (const auto& [key, value] : entries)
        for (const std::string* field : {&key, &value})
            bytes.append(std::to_string(field->size())).append("\n").append(*field);
}

std::optional<std::string> takeField(std::string_view& bytes) {
    const std::size_t lineEnd = bytes.find('\n');
    const long long length = parseInteger(bytes.substr(0, lineEnd)).value_or(-1);
    if (lineEnd == std::string_view::npos || length < 0 || static_cast<std::size_t>(length) >= bytes.size() - lineEnd)
        return std::nullopt;
    std::string field(bytes.substr(lineEnd + 1, length));
    bytes.remove_prefix(lineEnd + 1 + length);
    return field;
}

fs::path withSuffix(fs::path file, const std::string& suffix) {
    return file += suffix;
}

void setAside(const fs::path& file) {
    std::error_code ignored;
    int number = 1;
    while (fs::exists(withSuffix(file, format(".damaged-%d", number)), ignored)) ++number;
    fs::rename(file, withSuffix(file, format(".damaged-%d", number)), ignored);
}

}  // namespace

/// The SHA-256 of a body is worked out a block at a time, so the state it has reached after the part that a body
/// shares with the last one is that of the last one there. The state is kept every so many bytes of the last body, and
/// a body is hashed on from the last state kept before its first difference: a change of the hero's, near the end of
/// the store, hashes only the end again.
class KeyValueStore::Sealer {
public:
    /// The file of the entries, valid until the next call.
    const std::string& seal(const Entries& entries) {
        std::swap(m_bytes, m_last);
        // Out of the member until the body is hashed, so that a call cut short leaves none of another body's.
        std::vector<Context> states = std::move(m_states);
        m_states.clear();
        layOut(entries, m_bytes);
        const std::string_view body = std::string_view(m_bytes).substr(kHeadLength);
        const std::size_t same =
            m_last.size() >= kHeadLength ? firstDifference(body, std::string_view(m_last).substr(kHeadLength)) : 0;
        const std::size_t kept = std::min(same / kStride, states.size());
        Context hash(EVP_MD_CTX_new());
        if (kept > 0 ? EVP_MD_CTX_copy_ex(hash.get(), states[kept - 1].get()) == 0
                     : EVP_DigestInit_ex(hash.get(), EVP_sha256(), nullptr) == 0)
            throw std::bad_alloc();
        states.resize(kept);
        std::size_t at = kept * kStride;
        for (; at + kStride <= body.size(); at += kStride) {
            EVP_DigestUpdate(hash.get(), body.data() + at, kStride);
            states.emplace_back(EVP_MD_CTX_new());
            if (EVP_MD_CTX_copy_ex(states.back().get(), hash.get()) == 0) throw std::bad_alloc();
        }
        EVP_DigestUpdate(hash.get(), body.data() + at, body.size() - at);
        unsigned int length = 0;
        EVP_DigestFinal_ex(hash.get(), reinterpret_cast<unsigned char*>(m_bytes.data() + kMagic.size()), &length);
        m_states = std::move(states);
        return m_bytes;
    }

private:
    static constexpr std::size_t kStride = 16384;
    struct FreeContext {
        void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
    };
    using Context = std::unique_ptr<EVP_MD_CTX, FreeContext>;

    std::string m_bytes;
    std::string m_last;
    /// The state after each stride of the last body.
    std::vector<Context> m_states;
};

KeyValueStore::~KeyValueStore() = default;

KeyValueStore::KeyValueStore(fs::path file) : m_file(std::move(file)), m_sealer(std::make_unique<Sealer>()) {
    const Loading loading = loadFrom(m_file);
    m_written = loading == Loading::kLoaded;
    if (loading == Loading::kLoaded || loading == Loading::kUnreadable) return;
    // A file that is merely missing was between its two renames; its previous copy is what it last held.
    if (loadFrom(withSuffix(m_file, ".previous")) == Loading::kLoaded && loading == Loading::kDamaged)
        m_recovery = Recovery::kUsedPreviousCopy;
}

KeyValueStore::Loading KeyValueStore::loadFrom(const fs::path& file) {
    const FileDescriptor opened(file, O_RDONLY);
    std::string bytes;
    if (!opened.isOpen() && errno == ENOENT) return Loading::kMissing;
    if (!opened.isOpen() || !opened.readAll(bytes)) {
        m_unreadable = file.string() + ": " + std::strerror(errno);
        return Loading::kUnreadable;
    }
    if (std::optional<Entries> entries = decode(bytes)) {
        m_entries = std::move(*entries);
        return Loading::kLoaded;
    }
    // Only what was read whole and fails its checksum is damaged.
    setAside(file);
    m_recovery = Recovery::kLostEverything;
    return Loading::kDamaged;
}

std::optional<std::string> KeyValueStore::get(const std::string& key) const {
    const auto found = m_entries.find(key);
    return found != m_entries.end() ? std::optional(found->second) : std::nullopt;
}

bool KeyValueStore::put(Entries changes) {
    bool changed = false;
    for (auto& [key, value] : changes) {
        const auto [entry, added] = m_entries.try_emplace(key, std::move(value));
        if (added || entry->second != value) {
            if (!added) entry->second.swap(value);
            changed = true;
        }
    }
    if (!changed && m_written) return true;
    m_written = save();
    if (onWrite) onWrite(m_written);
    return m_written;
}

bool KeyValueStore::save() const {
    if (!m_unreadable.empty()) return false;
    const auto may = [this](Step step) {
        if (!sabotage || !sabotage(step)) return true;
        errno = EIO;
        return false;
    };
    const auto moveFile = [](const fs::path& from, const fs::path& to) {
        return std::rename(from.c_str(), to.c_str()) == 0;
    };
    const fs::path fresh = withSuffix(m_file, ".new");
    const FileDescriptor file(fresh, O_WRONLY | O_CREAT | O_TRUNC);
    if (!(may(Step::kWrite) && file.write(m_sealer->seal(m_entries)) && may(Step::kSync) && file.sync() &&
          may(Step::kKeepPrevious) && (moveFile(m_file, withSuffix(m_file, ".previous")) || errno == ENOENT) &&
          may(Step::kRename) && moveFile(fresh, m_file)))
        return false;
    // The new file is whole on the disk and in place; only a power cut could yet bring back the old one.
    if (!may(Step::kSyncFolder) || !FileDescriptor(m_file.parent_path(), O_RDONLY | O_DIRECTORY).sync())
        logError("the folder of %s was not synced: %s", m_file.string(), std::strerror(errno));
    return true;
}

std::string KeyValueStore::encode(const Entries& entries) {
    std::string bytes;
    layOut(entries, bytes);
    const std::string digest = checksum(std::string_view(bytes).substr(kHeadLength));
    bytes.replace(kMagic.size(), digest.size(), digest);
    return bytes;
}

std::string KeyValueStore::seal(const std::string& body) {
    return std::string(kMagic) + checksum(body) + body;
}

std::optional<KeyValueStore::Entries> KeyValueStore::decode(std::string_view bytes) {
    if (bytes.size() < kHeadLength || !bytes.starts_with(std::string(kMagic) + checksum(bytes.substr(kHeadLength))))
        return std::nullopt;
    bytes.remove_prefix(kHeadLength);
    Entries entries;
    while (!bytes.empty()) {
        const std::optional<std::string> key = takeField(bytes);
        const std::optional<std::string> value = takeField(bytes);
        if (!key || !value) return std::nullopt;
        entries[*key] = *value;
    }
    return entries;
}

}  // namespace platform
