#pragma once

// What one place of the hero's bag, storage box, equipment and skill list holds.

/// Stands in a skill slot or a selection slot that holds nothing.
constexpr int kNoSkill = 255;

/// A run of bits inside an attribute word.
struct BitField {
    int shift;
    int width;

    constexpr int mask() const { return (1 << width) - 1; }
    constexpr int read(int word) const { return (word >> shift) & mask(); }
    /// Keeps the low bits of `value` and leaves the rest of the word alone.
    constexpr void write(int& word, int value) const {
        word = (word & ~(mask() << shift)) | ((value & mask()) << shift);
    }
};

/// How far an item of that quality can be intensified.
constexpr int maxEnrichLevel(int quality) {
    constexpr int kByQuality[] = {0, 6, 12, 20, 25};
    return quality >= 0 && quality <= 4 ? kByQuality[quality] : 0;
}

/// One place in the bag. Item id 0 is an empty place.
struct BagSlot {
    static constexpr BitField kEquipped{0, 1};
    static constexpr BitField kEnrichLevel{1, 7};
    static constexpr BitField kLocked{9, 1};
    static constexpr BitField kQuality{10, 3};

    int id = 0;
    int word = 0;
    int count = 0;

    bool empty() const { return id == 0; }
    bool equipped() const { return kEquipped.read(word) != 0; }
    bool locked() const { return kLocked.read(word) != 0; }
    int enrichLevel() const { return kEnrichLevel.read(word); }
    int quality() const { return kQuality.read(word); }

    void setEquipped(bool on) { kEquipped.write(word, on ? 1 : 0); }
    void setLocked(bool on) { kLocked.write(word, on ? 1 : 0); }
    void setEnrichLevel(int level) { kEnrichLevel.write(word, level); }
    void setQuality(int quality) { kQuality.write(word, quality); }

    bool operator==(const BagSlot&) const = default;
};

/// One place in the storage box. Its count is packed into the word.
struct BoxSlot {
    static constexpr BitField kCount{0, 20};
    static constexpr BitField kEnrichLevel{20, 7};
    static constexpr BitField kLocked{27, 1};
    static constexpr BitField kQuality{28, 3};

    int id = 0;
    int word = 0;

    bool empty() const { return id == 0; }
    int count() const { return kCount.read(word); }
    bool locked() const { return kLocked.read(word) != 0; }
    int enrichLevel() const { return kEnrichLevel.read(word); }
    int quality() const { return kQuality.read(word); }

    void setCount(int count) { kCount.write(word, count); }
    void setLocked(bool on) { kLocked.write(word, on ? 1 : 0); }
    void setEnrichLevel(int level) { kEnrichLevel.write(word, level); }
    void setQuality(int quality) { kQuality.write(word, quality); }

    bool operator==(const BoxSlot&) const = default;
};

/// What is worn in one place. `bagIndex` means nothing while `id` is 0.
struct EquipSlot {
    int id = 0;
    int bagIndex = -1;

    bool operator==(const EquipSlot&) const = default;
};

/// One learned skill.
struct SkillSlot {
    int id = kNoSkill;
    int level = 0;
    int progress = 0;
    int spare = 0;      ///< kept in the save; no rule reads it
    int threshold = 0;  ///< progress that the next level needs; 0 until it is rolled

    bool empty() const { return id == kNoSkill; }
    bool operator==(const SkillSlot&) const = default;
};
