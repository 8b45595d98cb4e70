#pragma once

#include "engine/core/Log.h"
#include "engine/storage/JsonRecord.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Brasswing {

// Base of every stat record (guns, passive skills, the shield, enemies). The running game
// holds one instance of each authored record and changes it in place, so every component
// that shows or uses a stat reads the same object.
class Stat {
public:
    // Optional callback without arguments; an empty one is simply not called.
    using Callback = std::function<void()>;

    virtual ~Stat() = default;

    std::string id;
    // Name of the record's picture. Saves write it, but loading keeps the authored one.
    std::string thumb;

    // Writes the record into the save data (single-instance records).
    virtual void Save() {}
    // Writes the record into the save data at list index statId.
    virtual void Save(int statId) { (void)statId; }
    virtual void Load() {}
    virtual void Load(int statId) { (void)statId; }
    // At the maximum level calls failed; otherwise raises one level, saves at statId and
    // calls success. Coins are the caller's business.
    virtual void Upgrade(int statId, const Callback& success, const Callback& failed);
    // The same with the single-instance Save().
    virtual void Upgrade(const Callback& success, const Callback& failed);
    virtual void UpgradeToMax(const Callback& onUpgrade) { (void)onUpgrade; }
    virtual bool IsMaxLevel() const = 0;
    // The record as one compact JSON object, members in declaration order.
    virtual std::string ToJson() const = 0;

protected:
    Stat() = default;
    Stat(const Stat&) = default;
    Stat& operator=(const Stat&) = default;

    virtual void UpgradeCore() = 0;

    static void Call(const Callback& callback) {
        if (callback) callback();
    }

    // Reads a stored copy over the record. The picture is an authored asset, not player
    // data: whatever name the copy holds, the record keeps showing its own picture.
    template <typename T>
    static std::vector<engine::JsonIssue> ReadKeepingThumb(std::string_view text, T& record) {
        const std::string authoredThumb = record.thumb;
        auto issues = engine::JsonRecord::Read(text, record);
        record.thumb = authoredThumb;
        return issues;
    }

    // Restores the record from its saved copy. A copy that cannot be read in full is
    // reported; the members it could give are taken and the rest keep their values.
    template <typename T>
    static void RestoreFromSave(const std::string& stored, T& record, std::string_view what) {
        if (stored.empty()) return;
        for (const engine::JsonIssue& issue : record.FromJson(stored))
            engine::Log::Error("[Stat] Saved {} could not be read: {}", what, issue.Text());
    }
};

}  // namespace Corvane::Brasswing
