// The pet growth screens on the shipped tables with one made-up pet of nine attributes:
// the step-up panel's refresh, the training panel opened with nine rows, a 19-22 refilling the
// open panel, the trial screen's refresh with five pets on trials and their dot timers, and one
// 0.2 s frame of the bond skills screen, whose material refresh is the only timer it runs.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "about_pet.pb.h"
#include "about_pet_2.pb.h"
#include "benchmarks/BenchEngine.h"
#include "benchmarks/TableRows.h"
#include "client/app/Wiring.h"
#include "client/frame/DataTables.h"
#include "client/frame/Layout.h"
#include "client/items/ItemBase.h"
#include "client/items/ItemStore.h"
#include "client/pets/PetCalls.h"
#include "client/pets/PetDataManage.h"
#include "client/pets/PetPractice.h"
#include "client/pets/PetScreens.h"
#include "client/pets/PetTables.h"
#include "client/world/Actors.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/texture/TextureCache.h"

using namespace client;

namespace {

// Used as the made-up pet's number in the setup and as the lookup key in both training benchmarks.
constexpr int64_t kNinePet = 39001;
// Must be one of the five ids handed to setAllPetData, since the step-up benchmark looks this pet
// up there.
constexpr int64_t kFox = 10101;

struct Setup {
    // Declared first, so the engine is up before the constructor body runs and is destroyed after
    // the other member.
    BenchEngine engine;
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "bench-pet-growth";

    Setup() {
        // Keeps messages below error level from adding output time to the samples.
        engine::setLogLevel(engine::LogLevel::Error);
        wireClient();
        declarePetTables();
        declareTrialTables();
        // Tables, items and layouts are loaded before the pet manager is created, so the data is
        // there for everything that follows.
        for (const char* t : {"mydb_chongwu_tbl", "mydb_lingxiu_tbl", "mydb_PetCul_tbl", "mydb_skill_tbl",
                              "mydb_Skill_LearnConfig_tbl", "wx2_mydb_monster_tbl", "mydb_ExperReward_tbl",
                              "mydb_ExperResetCost_tbl"}) {
            loadDataTable(t);
        }
        loadItemBaseTable();
        loadLayoutPart(2);
        PetDataManage = CPetDataManage::create();
        PetDataManage->initList();
        // The made-up pet with the nine trainable attributes.
        Pet_Data nine;
        nine._Petnumber = kNinePet;
        nine._I64Guid = 990001;
        nine.isEmployed = true;
        nine._Type = 1;
        for (int code : {1, 2, 5, 8, 9, 10, 11, 15, 16}) {
            // The two maps share keys but differ tenfold: code 5 gets 500 here and 50 in
            // AttProperty, which leaves room to train.
            nine.AttrList[code] = 100 * code;
            nine.AttProperty[code] = 10 * code;
        }
        // Taken after the loop, so the maximum covers all nine codes.
        nine.AttPropertyMax = nine.AttrList;
        // The training benchmarks look this pet up after setAllPetData has run with a list that
        // omits it, so they depend on the record surviving that call.
        PetDataManage->addRecord(nine);
        Actor_Data role;
        role.Attribute->Level = 120;
        role.nRealmLvl = 14;
        role.Attribute->Skill = {Actor_Skill_Data{.nID = 50000, .nLevel = 3, .nSkillBelong = 10}};
        Player_AddPlayer(playerActorKey(5), role, true);
        netData::stSendAllPetsInfo all;
        for (int64_t id : {10101, 10103, 10104, 10108, 10110}) {
            netData::stPetInstanceData* r = all.add_infos();
            r->set__type(1);
            r->set__level(4);
            r->set__petnumber(static_cast<int32_t>(id));
            // Derived from the pet number, so 10101 gives 890101; the five ids stay distinct and
            // clear of 990001.
            r->set__i64guid(880000 + id);
        }
        PetDataManage->setAllPetData(&all.infos());
        netData::stAllPetExperience trials;
        // The same five ids as the pets above, so every trial belongs to a pet in the list.
        for (int64_t id : {10101, 10103, 10104, 10108, 10110}) {
            netData::stPetExperience* t = trials.add_petinfos();
            t->set_petid(static_cast<int32_t>(id));
            t->set_rewardid(1);
            // An hour past the bench clock, so the trials are still running when the screen sets
            // up its dot timers.
            t->set_endtime(static_cast<int32_t>(engine.clock.epochSeconds() + 3600));
        }
        trials.set_lefttimes(2);
        PetDataManage->setPracticeInfo(trials.petinfos());
        // Too large for 32 bits, hence the LL; each item takes the next id.
        int64_t item = 7100000000LL;
        for (const auto& [model, count] : {std::pair{11101, 3}, std::pair{11109, 9}, std::pair{10017, 4}}) {
            // A reference, so the two assignments below change the created item itself.
            Item_Data& held = Item_Create(item++, model);
            held.btLocation = 3;
            held.dwCount = count;
        }
    }
};

// Built on the first call and shared by every benchmark in this file. Pets, items and the clock
// carry over from one to the next, which is why each benchmark closes its screen.
Setup& setup() {
    static Setup s;
    return s;
}

// Measures one call on the steady clock, which does not jump when the system time changes. A
// result returned by fn is dropped.
template <class Fn>
double timeMs(Fn&& fn) {
    const auto start = std::chrono::steady_clock::now();
    fn();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void BM_PetUpgradeRefresh(benchmark::State& state) {
    Setup& s = setup();
    engine::Node* root = UI_PetUpgrade(PetDataManage->getPetById(kFox));
    // Leaving here is enough, as nothing has been attached to the scene yet.
    if (!root) {
        state.SkipWithError("the step-up panel did not open");
        return;
    }
    s.engine.scene->addChild(root);
    engine::textureCache().waitIdle();
    double ms = 0;
    // The panel stays open throughout, so each sample refreshes existing nodes and does not
    // include opening.
    for (auto _ : state) ms += timeMs(UpdateUI_PetUpgrade);
    CloseUI_PetUpgrade();
    state.counters["refresh_ms"] = ms / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PetUpgradeRefresh)->Unit(benchmark::kMillisecond);

void BM_PetTrainOpen(benchmark::State& state) {
    Setup& s = setup();
    double ms = 0;
    for (auto _ : state) {
        // Opening and attaching are both inside the sample; the close below is outside it, and
        // lets the next round open afresh.
        ms += timeMs([&] {
            if (engine::Node* root = UI_PetTrain(PetDataManage->getPetById(kNinePet))) s.engine.scene->addChild(root);
        });
        state.PauseTiming();
        CloseUI_PetTrain();
        state.ResumeTiming();
    }
    state.counters["open_ms"] = ms / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PetTrainOpen)->Unit(benchmark::kMillisecond);

void BM_PetTrain19_22(benchmark::State& state) {
    Setup& s = setup();
    engine::Node* root = UI_PetTrain(PetDataManage->getPetById(kNinePet));
    if (!root) {
        state.SkipWithError("the training panel did not open");
        return;
    }
    s.engine.scene->addChild(root);
    netData::stPetFosterInfo msg;
    netData::stPetCultData* data = msg.add_petcultinfos();
    data->set_npetid(static_cast<int32_t>(kNinePet));
    for (int code : {1, 2, 5, 8, 9, 10, 11, 15, 16}) {
        auto* p = data->add_npropsdata();
        // Attribute types travel zero-based, one less than the code: code 16 is sent as 15 with
        // value 320, twice the 160 from the setup and still below its maximum of 1600.
        p->set_proptype(code - 1);
        p->set_curvalue(20 * code);
    }
    double ms = 0;
    // The same message is sent every time, so from the second round on the values match those
    // already shown.
    for (auto _ : state) ms += timeMs([&] { CallBack_19_22(msg); });
    CloseUI_PetTrain();
    state.counters["refill_ms"] = ms / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PetTrain19_22)->Unit(benchmark::kMillisecond);

void BM_PetPracticeRefresh(benchmark::State& state) {
    Setup& s = setup();
    engine::Node* root = UI_PetPractice();
    if (!root) {
        state.SkipWithError("the trial screen did not open");
        return;
    }
    s.engine.scene->addChild(root);
    // Icons requested while opening are settled first, so their loading does not disturb the
    // refresh times.
    engine::textureCache().waitIdle();
    double ms = 0;
    for (auto _ : state) ms += timeMs(UpdateUI_PetPractice);
    CloseUI_PetPractice();
    state.counters["refresh_ms"] = ms / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PetPracticeRefresh)->Unit(benchmark::kMillisecond);

void BM_JiBanMaterialTick(benchmark::State& state) {
    Setup& s = setup();
    engine::Node* root = UI_JiBan_LvUp();
    if (!root) {
        state.SkipWithError("the bond skills screen did not open");
        return;
    }
    s.engine.scene->addChild(root);
    // Past the opening sound, so that the frames below run the material refresh alone.
    engine::Director::instance().runFrames(1, 0.5f, &s.engine.clock);
    engine::textureCache().waitIdle();
    double us = 0;
    for (auto _ : state) {
        // Each round moves the shared bench clock forward by 0.2 s; the factor 1000 turns timeMs's
        // milliseconds into microseconds.
        us += 1000 * timeMs([&] { engine::Director::instance().runFrames(1, 0.2f, &s.engine.clock); });
    }
    CloseUI_JiBan_LvUp();
    state.counters["tick_us"] = us / static_cast<double>(state.iterations());
}
BENCHMARK(BM_JiBanMaterialTick)->Unit(benchmark::kMicrosecond);

}  // namespace
