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

    // The power of an attribute map (attribute code to value): sixteen codes weighed and summed
    // in double precision in a fixed order, then raised to the next whole number; none or an
    // empty map gives 0. Other subsystems value their attribute lists with it too.
    static int64_t getPetFight(const std::map<int, double>* attrs);

private:
    std::vector<Entry> list_;
    bool built_ = false;
};

// The manager of the run; null until the start-up creates it.
extern std::shared_ptr<CPetDataManage> PetDataManage;

}  // namespace client
