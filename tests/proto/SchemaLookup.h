// Lookups into the compiled schema shared by the schema tests: message types and fields by
// name, the types a family file declares (nested ones included), fresh messages of a type.
#pragma once

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <cctype>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace schema_lookup {

using google::protobuf::Descriptor;
using google::protobuf::DescriptorPool;
using google::protobuf::FieldDescriptor;
using google::protobuf::FileDescriptor;
using google::protobuf::Message;
using google::protobuf::MessageFactory;

// A message type of package netData by its name ("stMsg" or "stParent.Nested").
inline const Descriptor* type(const std::string& name) {
    return DescriptorPool::generated_pool()->FindMessageTypeByName("netData." + name);
}

// "stMsg.field" or "stParent.Nested.field".
inline const FieldDescriptor* field(const std::string& path) {
    auto dot = path.rfind('.');
    const Descriptor* d = type(path.substr(0, dot));
    return d ? d->FindFieldByName(path.substr(dot + 1)) : nullptr;
}

inline const FileDescriptor* familyFile(const std::string& family) {
    return DescriptorPool::generated_pool()->FindFileByName(family + ".proto");
}

// d and every type nested in it, depth first.
inline void collectTypes(const Descriptor* d, std::vector<const Descriptor*>& out) {
    out.push_back(d);
    for (int i = 0; i < d->nested_type_count(); ++i) collectTypes(d->nested_type(i), out);
}

// Every message type a family file declares, nested ones included; none for an unknown family.
inline std::vector<const Descriptor*> typesOf(const std::string& family) {
    std::vector<const Descriptor*> out;
    const FileDescriptor* f = familyFile(family);
    if (f == nullptr) return out;
    for (int i = 0; i < f->message_type_count(); ++i) collectTypes(f->message_type(i), out);
    return out;
}

inline std::unique_ptr<Message> make(const Descriptor* d) {
    return std::unique_ptr<Message>(MessageFactory::generated_factory()->GetPrototype(d)->New());
}

// The words of a text separated by white space, for tables written as one string.
inline std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

inline std::string lower(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace schema_lookup
