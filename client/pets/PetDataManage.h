// The pet and wing data manager: the list of pets the player can raise, one entry per pet of
// the pet table at its first step. Created by the start-up after loading (PetDataManage).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace client {

class CPetDataManage {
public:
    struct Entry {
        int64_t id = 0;  // row of mydb_chongwu_tbl
        int StepLevel = 1;
    };

    // A manager with no list.
    CPetDataManage() = default;
    static std::shared_ptr<CPetDataManage> create() { return std::make_shared<CPetDataManage>(); }

    // Builds the list from mydb_chongwu_tbl: one entry per row whose StepLevel is 1, in id
    // order. Once: a second call does nothing.
    void initList();
    const std::vector<Entry>& list() const { return list_; }
    bool listBuilt() const { return built_; }

    // The power of an attribute map (code -> summed value): the ceiling of the weighted sum
    // of the sixteen weighed codes, always in the same order; other codes weigh 0. Every power
    // the client shows for pets, wings and treasures is this one formula.
    // Least form: the pet screens that read it are not built yet; only the formula is here.
    static int64_t getPetFight(const std::map<int, int64_t>& attrs);

private:
    std::vector<Entry> list_;
    bool built_ = false;
};

// The manager of the run; null until the start-up creates it.
extern std::shared_ptr<CPetDataManage> PetDataManage;

}  // namespace client
