// The wire schema as a whole: every family is compiled in, every message round-trips with
// every field kind set, and the typing rules hold across families.
#include <google/protobuf/descriptor.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/message.h>
#include <google/protobuf/util/message_differencer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>

#include "SchemaLookup.h"
#include "proto/CommandTable.h"

using google::protobuf::Reflection;
using namespace schema_lookup;

namespace {

const char* const kFamilies[] = {
    "baseStructs",        "about_login",        "about_logic_1",      "about_logic_2",
    "about_logic_3",      "about_logic_4",      "about_logic_5",      "about_package",
    "about_trade",        "about_clan_1",       "about_clan_2",       "about_clan_3",
    "about_fight",        "about_fight_2",      "about_mail",         "about_quest",
    "about_quest_1",      "about_relation",     "about_consignment",  "about_equip",
    "about_equip_2",      "about_equip_3",      "about_pet",          "about_pet_2",
    "about_pet_3",        "about_activities",   "about_activities_2", "about_activities_3",
    "about_activities_4", "about_activities_5", "about_battleserver",
};

std::vector<const Descriptor*> messagesOf(const FileDescriptor* f) {
    std::vector<const Descriptor*> out;
    for (int i = 0; i < f->message_type_count(); ++i) collectTypes(f->message_type(i), out);
    return out;
}

std::vector<const Descriptor*> allMessages() {
    std::vector<const Descriptor*> out;
    for (const char* fam : kFamilies) {
        if (auto* f = familyFile(fam)) {
            auto m = messagesOf(f);
            out.insert(out.end(), m.begin(), m.end());
        }
    }
    return out;
}

// Sets one value of a field; `seed` varies values between fields and list entries, and the
// 64-bit kinds get values beyond 32 bits so a narrowed type would show.
void setValue(Message& m, const FieldDescriptor* f, int seed, int depth) {
    const Reflection* r = m.GetReflection();
    bool rep = f->is_repeated();
    switch (f->cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32: {
            int32_t v = -1000 - seed;
            rep ? r->AddInt32(&m, f, v) : r->SetInt32(&m, f, v);
            break;
        }
        case FieldDescriptor::CPPTYPE_UINT32: {
            uint32_t v = 4000000000u - static_cast<uint32_t>(seed);
            rep ? r->AddUInt32(&m, f, v) : r->SetUInt32(&m, f, v);
            break;
        }
        case FieldDescriptor::CPPTYPE_INT64: {
            int64_t v = -0x123456789ABLL - seed;
            rep ? r->AddInt64(&m, f, v) : r->SetInt64(&m, f, v);
            break;
        }
        case FieldDescriptor::CPPTYPE_UINT64: {
            uint64_t v = 0xFEDCBA9876543210ULL - static_cast<uint64_t>(seed);
            rep ? r->AddUInt64(&m, f, v) : r->SetUInt64(&m, f, v);
            break;
        }
        case FieldDescriptor::CPPTYPE_BOOL:
            rep ? r->AddBool(&m, f, true) : r->SetBool(&m, f, true);
            break;
        case FieldDescriptor::CPPTYPE_STRING: {
            std::string v = "\xC4\xE3\xBA\xC3" + std::to_string(seed);  // legacy code page bytes
            rep ? r->AddString(&m, f, v) : r->SetString(&m, f, v);
            break;
        }
        case FieldDescriptor::CPPTYPE_ENUM: {
            auto* e = f->enum_type();
            auto* v = e->value(e->value_count() - 1);
            rep ? r->AddEnum(&m, f, v) : r->SetEnum(&m, f, v);
            break;
        }
        case FieldDescriptor::CPPTYPE_MESSAGE: {
            if (depth > 3) break;
            Message* sub = rep ? r->AddMessage(&m, f) : r->MutableMessage(&m, f);
            const Descriptor* d = sub->GetDescriptor();
            for (int i = 0; i < d->field_count(); ++i) {
                int n = d->field(i)->is_repeated() ? 2 : 1;
                for (int k = 0; k < n; ++k)
                    setValue(*sub, d->field(i), seed * 31 + i + k, depth + 1);
            }
            break;
        }
        default: FAIL() << "unexpected field type " << f->full_name();
    }
}

void fillAll(Message& m) {
    const Descriptor* d = m.GetDescriptor();
    for (int i = 0; i < d->field_count(); ++i) {
        int n = d->field(i)->is_repeated() ? 3 : 1;
        for (int k = 0; k < n; ++k) setValue(m, d->field(i), i * 7 + k, 0);
    }
}

}  // namespace

class Family : public ::testing::TestWithParam<const char*> {};

TEST_P(Family, EveryMessageRoundTripsWithEveryFieldSet) {
    const FileDescriptor* f = familyFile(GetParam());
    ASSERT_NE(f, nullptr) << GetParam() << ".proto is not compiled in";
    EXPECT_EQ(f->package(), "netData");
    EXPECT_EQ(f->syntax(), FileDescriptor::SYNTAX_PROTO2);
    auto msgs = messagesOf(f);
    if (std::string(GetParam()) != "baseStructs") {
        EXPECT_FALSE(msgs.empty());
    }
    for (const Descriptor* d : msgs) {
        const Message* proto = MessageFactory::generated_factory()->GetPrototype(d);
        ASSERT_NE(proto, nullptr) << d->full_name();
        std::unique_ptr<Message> a(proto->New()), b(proto->New());
        fillAll(*a);
        std::string bytes;
        ASSERT_TRUE(a->SerializeToString(&bytes)) << d->full_name();
        ASSERT_TRUE(b->ParseFromString(bytes)) << d->full_name();
        EXPECT_TRUE(google::protobuf::util::MessageDifferencer::Equals(*a, *b)) << d->full_name();
        // Nothing set: an empty body, and an empty body parses into any type.
        std::unique_ptr<Message> empty(proto->New());
        EXPECT_EQ(empty->SerializeAsString(), "") << d->full_name();
        EXPECT_TRUE(empty->ParseFromString("")) << d->full_name();
    }
}

INSTANTIATE_TEST_SUITE_P(AllFamilies, Family, ::testing::ValuesIn(kFamilies),
                         [](const auto& info) { return std::string(info.param); });

TEST(SchemaRules, NoFieldIsRequiredAndStringsTravelAsBytes) {
    for (const Descriptor* d : allMessages()) {
        for (int i = 0; i < d->field_count(); ++i) {
            const FieldDescriptor* f = d->field(i);
            EXPECT_FALSE(f->is_required()) << f->full_name();
            EXPECT_NE(f->type(), FieldDescriptor::TYPE_STRING)
                << f->full_name() << " must be bytes (legacy code page)";
            auto t = f->type();
            EXPECT_TRUE(t != FieldDescriptor::TYPE_SINT32 && t != FieldDescriptor::TYPE_SINT64 &&
                        t != FieldDescriptor::TYPE_FLOAT && t != FieldDescriptor::TYPE_DOUBLE)
                << f->full_name();
        }
    }
}

TEST(SchemaRules, TemporaryActorIdsShareOneWidthAndUniqueIdsAre64Bit) {
    static const std::set<std::string> tmpNames = {"dwtmpid", "tmpid"};
    // Named like temporary ids but carrying a treasure map's unique item id.
    static const std::set<std::string> itemIdsNamedTmp = {"netData.stSendTreasureInfo.tempId",
                                                          "netData.stStartTreasureReq.tmpid",
                                                          "netData.stEndTreasureRet.tmpid"};
    int tmpSeen = 0, i64Seen = 0;
    for (const Descriptor* d : allMessages()) {
        for (int i = 0; i < d->field_count(); ++i) {
            const FieldDescriptor* f = d->field(i);
            std::string n = lower(f->name());
            if (itemIdsNamedTmp.count(f->full_name())) {
                EXPECT_EQ(f->type(), FieldDescriptor::TYPE_INT64) << f->full_name();
            } else if (tmpNames.count(n)) {
                ++tmpSeen;
                EXPECT_EQ(f->type(), FieldDescriptor::TYPE_UINT32) << f->full_name();
            }
            if (n.rfind("i64", 0) == 0) {
                ++i64Seen;
                auto t = f->cpp_type();
                EXPECT_TRUE(t == FieldDescriptor::CPPTYPE_INT64 ||
                            t == FieldDescriptor::CPPTYPE_UINT64)
                    << f->full_name();
            }
        }
    }
    EXPECT_GT(tmpSeen, 10);
    EXPECT_GT(i64Seen, 10);
}

TEST(SchemaRules, NestedTypesStayUnderTheirParent) {
    auto* pool = DescriptorPool::generated_pool();
    for (const char* name :
         {"netData.stItemUseCdInfo.itemUCd", "netData.stOneKeyResolveItemRet.ResolveItemInfo"}) {
        const Descriptor* d = pool->FindMessageTypeByName(name);
        ASSERT_NE(d, nullptr) << name;
        EXPECT_NE(d->containing_type(), nullptr);
    }
    EXPECT_EQ(pool->FindMessageTypeByName("netData.itemUCd"), nullptr);
    EXPECT_EQ(pool->FindMessageTypeByName("netData.ResolveItemInfo"), nullptr);
}

TEST(CommandTable, EveryTypeExistsAndBodilessCommandsHaveNone) {
    const auto& rows = netdata_table::commandTable();
    ASSERT_FALSE(rows.empty());
    std::set<std::string> families;
    for (const auto& e : rows) {
        families.insert(e.family);
        if (!e.type.empty()) {
            EXPECT_NE(netdata_table::messageDescriptor(e.type), nullptr)
                << netdata_table::commandText(e.cmd()) << " names unknown type " << e.type << " ("
                << e.family << ")";
        }
    }
    for (const char* fam : kFamilies) {
        if (std::string(fam) == "baseStructs") continue;
        EXPECT_TRUE(families.count(fam)) << "no commands listed for " << fam;
    }
    using netdata_table::Direction;
    auto bodiless = [](int a, int b, Direction dir) {
        auto rows = netdata_table::lookupCommand(static_cast<uint16_t>(b * 256 + a), dir);
        return !rows.empty() &&
               std::all_of(rows.begin(), rows.end(), [](auto* e) { return e->type.empty(); });
    };
    EXPECT_TRUE(bodiless(6, 63, Direction::ServerToClient) ||
                bodiless(6, 63, Direction::ClientToServer));
    EXPECT_TRUE(bodiless(7, 8, Direction::ServerToClient));
    EXPECT_TRUE(bodiless(7, 91, Direction::ClientToServer));
}

TEST(CommandTable, CommandNumbersAndTexts) {
    EXPECT_EQ(netdata_table::commandText(static_cast<uint16_t>(9 * 256 + 2)), "2-9");
    for (const auto& e : netdata_table::commandTable()) {
        EXPECT_EQ(e.cmd() & 0xff, e.a);
        EXPECT_EQ(e.cmd() >> 8, e.b);
    }
}

TEST(SchemaRules, TreasureItemIdsStayFixed64) {
    using netdata_table::Direction;
    int fixed = 0;
    for (int b : {24, 33}) {
        for (auto* e : netdata_table::lookupCommand(static_cast<uint16_t>(b * 256 + 18),
                                                    Direction::ClientToServer)) {
            const Descriptor* d = netdata_table::messageDescriptor(e->type);
            ASSERT_NE(d, nullptr);
            for (int i = 0; i < d->field_count(); ++i) {
                fixed += d->field(i)->type() == FieldDescriptor::TYPE_FIXED64;
            }
        }
    }
    EXPECT_EQ(fixed, 4);  // srcitem and destitem of both messages
}
