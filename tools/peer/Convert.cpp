#include "tools/peer/Convert.h"

#include <arpa/inet.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <limits>
#include <sstream>

#include "native/UtilsForLua.h"
#include "proto/CommandTable.h"

namespace peer {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;

namespace {

std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool contains(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

// ---- placeholders ----

Json ipv4Number(const std::string& address) {
    in_addr a{};
    if (inet_pton(AF_INET, address.c_str(), &a) != 1) {
        throw ScenarioError("'" + address + "' is no IPv4 address");
    }
    // s_addr holds the address in network order: its first byte is the first part of the
    // dotted form, and the wire number has that part in its lowest byte.
    const auto* b = reinterpret_cast<const unsigned char*>(&a.s_addr);
    return Json(uint32_t{b[0]} | (uint32_t{b[1]} << 8) | (uint32_t{b[2]} << 16) |
                (uint32_t{b[3]} << 24));
}

Json lookup(const std::string& name, const Context& context) {
    auto address = [&](const std::string& which) -> std::string {
        if (which == "bind") return context.bind;
        if (which == "alias") {
            if (context.alias.empty()) throw ScenarioError("the peer has no alias address");
            return context.alias;
        }
        return which;
    };
    if (name == "bind" || name == "alias") return address(name);
    if (name.rfind("port:", 0) == 0) {
        std::string server = name.substr(5);
        auto it = context.ports.find(server);
        if (it == context.ports.end()) {
            throw ScenarioError("${" + name + "}: the peer runs no server '" + server + "'");
        }
        return Json(it->second);
    }
    if (name.rfind("ipv4:", 0) == 0) return ipv4Number(address(name.substr(5)));
    if (name.rfind("req.", 0) == 0) {
        std::string path = name.substr(4);
        if (context.request) return fieldValue(*context.request, path);
        if (context.params) {
            auto it = context.params->find(path);
            return Json(it == context.params->end() ? std::string() : it->second);
        }
        throw ScenarioError("${" + name + "} outside the answer to a request");
    }
    throw ScenarioError("unknown placeholder ${" + name + "}");
}

std::string asText(const Json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

Json resolveString(const std::string& text, const Context& context) {
    if (text.find("${") == std::string::npos) return Json(text);
    std::string out;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t open = text.find("${", pos);
        if (open == std::string::npos) break;
        size_t close = text.find('}', open + 2);
        if (close == std::string::npos)
            throw ScenarioError("unclosed placeholder in '" + text + "'");
        Json value = lookup(text.substr(open + 2, close - open - 2), context);
        if (open == 0 && close + 1 == text.size()) return value;  // the whole string
        out.append(text, pos, open - pos);
        out += asText(value);
        pos = close + 1;
    }
    out.append(text, pos, std::string::npos);
    return Json(out);
}

// ---- integers ----

struct Integer {
    bool negative = false;
    uint64_t magnitude = 0;
};

Integer readInteger(const Json& value, const std::string& where) {
    Integer out;
    if (value.is_number_unsigned()) {
        out.magnitude = value.get<uint64_t>();
    } else if (value.is_number_integer()) {
        int64_t v = value.get<int64_t>();
        out.negative = v < 0;
        out.magnitude = v < 0 ? uint64_t(0) - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
    } else if (value.is_string()) {
        const std::string& s = value.get_ref<const std::string&>();
        const char* begin = s.data();
        const char* end = s.data() + s.size();
        if (begin != end && *begin == '-') {
            out.negative = true;
            ++begin;
        }
        auto [ptr, ec] = std::from_chars(begin, end, out.magnitude);
        if (begin == end || ec != std::errc() || ptr != end) {
            throw ScenarioError(where + ": '" + s + "' is no whole number");
        }
    } else {
        throw ScenarioError(where + ": " + value.dump() + " is no whole number");
    }
    if (out.magnitude == 0) out.negative = false;
    return out;
}

int64_t toSigned(const Json& value, int64_t min, int64_t max, const std::string& where) {
    Integer n = readInteger(value, where);
    bool fits = n.negative ? n.magnitude <= uint64_t(0) - static_cast<uint64_t>(min)
                           : n.magnitude <= static_cast<uint64_t>(max);
    if (!fits) throw ScenarioError(where + ": " + value.dump() + " is out of range");
    return n.negative ? static_cast<int64_t>(uint64_t(0) - n.magnitude)
                      : static_cast<int64_t>(n.magnitude);
}

uint64_t toUnsigned(const Json& value, uint64_t max, const std::string& where) {
    Integer n = readInteger(value, where);
    if (n.negative || n.magnitude > max) {
        throw ScenarioError(where + ": " + value.dump() + " is out of range");
    }
    return n.magnitude;
}

std::string toServerText(const Json& value, const std::string& where) {
    if (!value.is_string()) throw ScenarioError(where + ": " + value.dump() + " is no text");
    const std::string& text = value.get_ref<const std::string&>();
    const native::UtilsForLua& utils = native::UtilsForLua::get_instance();
    if (!utils.canEncode(text)) {
        throw ScenarioError(where + ": " + quoteText(text) +
                            " is not valid UTF-8 or has a character with no GBK form");
    }
    return utils.UTF2ASC(text);
}

const google::protobuf::EnumValueDescriptor* toEnum(const FieldDescriptor* fd, const Json& value,
                                                    const std::string& where) {
    const google::protobuf::EnumValueDescriptor* ev = nullptr;
    if (value.is_string()) {
        ev = fd->enum_type()->FindValueByName(value.get<std::string>());
    } else if (value.is_number_integer()) {
        int number = static_cast<int>(toSigned(value, std::numeric_limits<int32_t>::min(),
                                               std::numeric_limits<int32_t>::max(), where));
        ev = fd->enum_type()->FindValueByNumber(number);
    }
    if (!ev)
        throw ScenarioError(where + ": " + value.dump() + " is no value of " +
                            fd->enum_type()->name());
    return ev;
}

// ---- JSON to message ----

void setValue(Message& m, const FieldDescriptor* fd, const Json& value, const std::string& where);

void fillMessage(const Json& object, Message& m, const std::string& prefix) {
    if (object.is_null()) return;
    const Descriptor* d = m.GetDescriptor();
    if (!object.is_object()) {
        throw ScenarioError((prefix.empty() ? d->name() : prefix) + ": " + object.dump(-1) +
                            " is no object of " + d->name());
    }
    for (const auto& [key, value] : object.items()) {
        std::string where = prefix.empty() ? key : prefix + "." + key;
        const FieldDescriptor* fd = d->FindFieldByName(key);
        if (!fd) throw ScenarioError(where + ": " + d->name() + " has no such field");
        if (value.is_null()) continue;
        if (fd->is_repeated()) {
            if (!value.is_array()) throw ScenarioError(where + ": a repeated field takes an array");
            for (size_t i = 0; i < value.size(); ++i) {
                setValue(m, fd, value[i], where + "[" + std::to_string(i) + "]");
            }
        } else {
            if (value.is_array()) throw ScenarioError(where + ": a single field takes no array");
            setValue(m, fd, value, where);
        }
    }
}

void setValue(Message& m, const FieldDescriptor* fd, const Json& value, const std::string& where) {
    const Reflection* r = m.GetReflection();
    const bool rep = fd->is_repeated();
    using L = std::numeric_limits<int32_t>;
    using L64 = std::numeric_limits<int64_t>;
    switch (fd->cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32: {
            auto v = static_cast<int32_t>(toSigned(value, L::min(), L::max(), where));
            rep ? r->AddInt32(&m, fd, v) : r->SetInt32(&m, fd, v);
            break;
        }
        case FieldDescriptor::CPPTYPE_INT64: {
            int64_t v = toSigned(value, L64::min(), L64::max(), where);
            rep ? r->AddInt64(&m, fd, v) : r->SetInt64(&m, fd, v);
            break;
        }
        case FieldDescriptor::CPPTYPE_UINT32: {
            auto v = static_cast<uint32_t>(toUnsigned(value, 0xffffffffu, where));
            rep ? r->AddUInt32(&m, fd, v) : r->SetUInt32(&m, fd, v);
            break;
        }
        case FieldDescriptor::CPPTYPE_UINT64: {
            uint64_t v = toUnsigned(value, std::numeric_limits<uint64_t>::max(), where);
            rep ? r->AddUInt64(&m, fd, v) : r->SetUInt64(&m, fd, v);
            break;
        }
        case FieldDescriptor::CPPTYPE_DOUBLE:
        case FieldDescriptor::CPPTYPE_FLOAT: {
            if (!value.is_number())
                throw ScenarioError(where + ": " + value.dump() + " is no number");
            double v = value.get<double>();
            if (fd->cpp_type() == FieldDescriptor::CPPTYPE_DOUBLE) {
                rep ? r->AddDouble(&m, fd, v) : r->SetDouble(&m, fd, v);
            } else {
                auto f = static_cast<float>(v);
                rep ? r->AddFloat(&m, fd, f) : r->SetFloat(&m, fd, f);
            }
            break;
        }
        case FieldDescriptor::CPPTYPE_BOOL: {
            if (!value.is_boolean())
                throw ScenarioError(where + ": " + value.dump() + " is no boolean");
            bool v = value.get<bool>();
            rep ? r->AddBool(&m, fd, v) : r->SetBool(&m, fd, v);
            break;
        }
        case FieldDescriptor::CPPTYPE_ENUM: {
            const auto* ev = toEnum(fd, value, where);
            rep ? r->AddEnum(&m, fd, ev) : r->SetEnum(&m, fd, ev);
            break;
        }
        case FieldDescriptor::CPPTYPE_STRING: {
            std::string v;
            if (fd->type() == FieldDescriptor::TYPE_BYTES) {
                v = toServerText(value, where);
            } else if (value.is_string()) {
                v = value.get<std::string>();
            } else {
                throw ScenarioError(where + ": " + value.dump() + " is no text");
            }
            rep ? r->AddString(&m, fd, std::move(v)) : r->SetString(&m, fd, std::move(v));
            break;
        }
        case FieldDescriptor::CPPTYPE_MESSAGE: {
            Message* sub = rep ? r->AddMessage(&m, fd) : r->MutableMessage(&m, fd);
            fillMessage(value, *sub, where);
            break;
        }
    }
}

// ---- matching ----

bool sameInteger(const Json& pattern, bool negative, uint64_t magnitude) {
    try {
        Integer n = readInteger(pattern, "");
        return n.negative == negative && n.magnitude == magnitude;
    } catch (const ScenarioError&) {
        return false;
    }
}

bool sameValue(const Message& m, const FieldDescriptor* fd, int index, const Json& pattern) {
    const Reflection* r = m.GetReflection();
    const bool rep = index >= 0;
    auto signedValue = [&](int64_t v) {
        uint64_t mag = v < 0 ? uint64_t(0) - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
        return sameInteger(pattern, v < 0, mag);
    };
    switch (fd->cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32:
            return signedValue(rep ? r->GetRepeatedInt32(m, fd, index) : r->GetInt32(m, fd));
        case FieldDescriptor::CPPTYPE_INT64:
            return signedValue(rep ? r->GetRepeatedInt64(m, fd, index) : r->GetInt64(m, fd));
        case FieldDescriptor::CPPTYPE_UINT32:
            return sameInteger(pattern, false,
                               rep ? r->GetRepeatedUInt32(m, fd, index) : r->GetUInt32(m, fd));
        case FieldDescriptor::CPPTYPE_UINT64:
            return sameInteger(pattern, false,
                               rep ? r->GetRepeatedUInt64(m, fd, index) : r->GetUInt64(m, fd));
        case FieldDescriptor::CPPTYPE_DOUBLE:
            return pattern.is_number() &&
                   pattern.get<double>() ==
                       (rep ? r->GetRepeatedDouble(m, fd, index) : r->GetDouble(m, fd));
        case FieldDescriptor::CPPTYPE_FLOAT:
            return pattern.is_number() &&
                   static_cast<float>(pattern.get<double>()) ==
                       (rep ? r->GetRepeatedFloat(m, fd, index) : r->GetFloat(m, fd));
        case FieldDescriptor::CPPTYPE_BOOL:
            return pattern.is_boolean() &&
                   pattern.get<bool>() ==
                       (rep ? r->GetRepeatedBool(m, fd, index) : r->GetBool(m, fd));
        case FieldDescriptor::CPPTYPE_ENUM: {
            const auto* ev = rep ? r->GetRepeatedEnum(m, fd, index) : r->GetEnum(m, fd);
            if (pattern.is_string()) return pattern.get<std::string>() == ev->name();
            return sameInteger(
                pattern, ev->number() < 0,
                static_cast<uint64_t>(ev->number() < 0 ? -int64_t{ev->number()} : ev->number()));
        }
        case FieldDescriptor::CPPTYPE_STRING: {
            if (!pattern.is_string()) return false;
            std::string v = rep ? r->GetRepeatedString(m, fd, index) : r->GetString(m, fd);
            if (fd->type() != FieldDescriptor::TYPE_BYTES) return v == pattern.get<std::string>();
            const std::string& text = pattern.get_ref<const std::string&>();
            const native::UtilsForLua& utils = native::UtilsForLua::get_instance();
            return utils.canEncode(text) && utils.UTF2ASC(text) == v;
        }
        case FieldDescriptor::CPPTYPE_MESSAGE:
            return pattern.is_object() &&
                   matches(rep ? r->GetRepeatedMessage(m, fd, index) : r->GetMessage(m, fd),
                           pattern);
    }
    return false;
}

// ---- text form ----

void printMessage(const Message& m, std::string& out);

void printValue(const Message& m, const FieldDescriptor* fd, int index, std::string& out) {
    const Reflection* r = m.GetReflection();
    const bool rep = index >= 0;
    switch (fd->cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32:
            out += std::to_string(rep ? r->GetRepeatedInt32(m, fd, index) : r->GetInt32(m, fd));
            break;
        case FieldDescriptor::CPPTYPE_INT64:
            out += std::to_string(rep ? r->GetRepeatedInt64(m, fd, index) : r->GetInt64(m, fd));
            break;
        case FieldDescriptor::CPPTYPE_UINT32:
            out += std::to_string(rep ? r->GetRepeatedUInt32(m, fd, index) : r->GetUInt32(m, fd));
            break;
        case FieldDescriptor::CPPTYPE_UINT64:
            out += std::to_string(rep ? r->GetRepeatedUInt64(m, fd, index) : r->GetUInt64(m, fd));
            break;
        case FieldDescriptor::CPPTYPE_DOUBLE:
        case FieldDescriptor::CPPTYPE_FLOAT: {
            std::ostringstream s;
            if (fd->cpp_type() == FieldDescriptor::CPPTYPE_DOUBLE) {
                s << (rep ? r->GetRepeatedDouble(m, fd, index) : r->GetDouble(m, fd));
            } else {
                s << (rep ? r->GetRepeatedFloat(m, fd, index) : r->GetFloat(m, fd));
            }
            out += s.str();
            break;
        }
        case FieldDescriptor::CPPTYPE_BOOL:
            out += (rep ? r->GetRepeatedBool(m, fd, index) : r->GetBool(m, fd)) ? "true" : "false";
            break;
        case FieldDescriptor::CPPTYPE_ENUM:
            out += (rep ? r->GetRepeatedEnum(m, fd, index) : r->GetEnum(m, fd))->name();
            break;
        case FieldDescriptor::CPPTYPE_STRING: {
            std::string v = rep ? r->GetRepeatedString(m, fd, index) : r->GetString(m, fd);
            if (fd->type() == FieldDescriptor::TYPE_BYTES) {
                v = native::UtilsForLua::get_instance().ASC2UTF(v);
            }
            out += quoteText(v);
            break;
        }
        case FieldDescriptor::CPPTYPE_MESSAGE:
            printMessage(rep ? r->GetRepeatedMessage(m, fd, index) : r->GetMessage(m, fd), out);
            break;
    }
}

void printMessage(const Message& m, std::string& out) {
    std::vector<const FieldDescriptor*> fields;
    m.GetReflection()->ListFields(m, &fields);
    if (fields.empty()) {
        out += "{}";
        return;
    }
    out += "{";
    for (const FieldDescriptor* fd : fields) {
        bool nested = fd->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE;
        if (isSecretField(fd->name())) {
            out += " " + fd->name() + ": <hidden>";
            continue;
        }
        int count = fd->is_repeated() ? m.GetReflection()->FieldSize(m, fd) : 1;
        for (int i = 0; i < count; ++i) {
            out += " " + fd->name() + (nested ? " " : ": ");
            printValue(m, fd, fd->is_repeated() ? i : -1, out);
        }
    }
    out += " }";
}

}  // namespace

Json resolve(const Json& value, const Context& context) {
    if (value.is_string()) return resolveString(value.get<std::string>(), context);
    if (value.is_array()) {
        Json out = Json::array();
        for (const auto& item : value) out.push_back(resolve(item, context));
        return out;
    }
    if (value.is_object()) {
        Json out = Json::object();
        for (const auto& [key, item] : value.items()) out[key] = resolve(item, context);
        return out;
    }
    return value;
}

std::unique_ptr<Message> newMessage(const std::string& type) {
    const Descriptor* d = netdata_table::messageDescriptor(type);
    if (!d) throw ScenarioError("no message type '" + type + "'");
    const Message* prototype =
        google::protobuf::MessageFactory::generated_factory()->GetPrototype(d);
    if (!prototype) throw ScenarioError("no message type '" + type + "'");
    return std::unique_ptr<Message>(prototype->New());
}

void fromJson(const Json& object, Message& message) { fillMessage(object, message, ""); }

bool matches(const Message& message, const Json& pattern) {
    if (pattern.is_null()) return true;
    if (!pattern.is_object()) return false;
    const Descriptor* d = message.GetDescriptor();
    const Reflection* r = message.GetReflection();
    for (const auto& [key, value] : pattern.items()) {
        if (!key.empty() && key[0] == '$') continue;
        const FieldDescriptor* fd = d->FindFieldByName(key);
        if (!fd) return false;
        if (fd->is_repeated()) {
            int n = r->FieldSize(message, fd);
            if (!value.is_array() || static_cast<int>(value.size()) != n) return false;
            for (int i = 0; i < n; ++i) {
                if (!sameValue(message, fd, i, value[static_cast<size_t>(i)])) return false;
            }
        } else if (!sameValue(message, fd, -1, value)) {
            return false;
        }
    }
    return true;
}

Json fieldValue(const Message& message, std::string_view path) {
    const Message* m = &message;
    std::string_view rest = path;
    for (;;) {
        size_t dot = rest.find('.');
        std::string name(rest.substr(0, dot));
        const FieldDescriptor* fd = m->GetDescriptor()->FindFieldByName(name);
        if (!fd || fd->is_repeated()) {
            throw ScenarioError("${req." + std::string(path) + "}: " + m->GetDescriptor()->name() +
                                " has no single field '" + name + "'");
        }
        const Reflection* r = m->GetReflection();
        if (fd->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
            if (dot == std::string_view::npos) {
                throw ScenarioError("${req." + std::string(path) +
                                    "} names a message, not a value");
            }
            m = &r->GetMessage(*m, fd);
            rest = rest.substr(dot + 1);
            continue;
        }
        if (dot != std::string_view::npos) {
            throw ScenarioError("${req." + std::string(path) + "}: '" + name + "' has no fields");
        }
        switch (fd->cpp_type()) {
            case FieldDescriptor::CPPTYPE_INT32: return Json(r->GetInt32(*m, fd));
            case FieldDescriptor::CPPTYPE_INT64: return Json(r->GetInt64(*m, fd));
            case FieldDescriptor::CPPTYPE_UINT32: return Json(r->GetUInt32(*m, fd));
            case FieldDescriptor::CPPTYPE_UINT64: return Json(r->GetUInt64(*m, fd));
            case FieldDescriptor::CPPTYPE_DOUBLE: return Json(r->GetDouble(*m, fd));
            case FieldDescriptor::CPPTYPE_FLOAT: return Json(r->GetFloat(*m, fd));
            case FieldDescriptor::CPPTYPE_BOOL: return Json(r->GetBool(*m, fd));
            case FieldDescriptor::CPPTYPE_ENUM: return Json(r->GetEnum(*m, fd)->number());
            case FieldDescriptor::CPPTYPE_STRING: {
                std::string v = r->GetString(*m, fd);
                if (fd->type() == FieldDescriptor::TYPE_BYTES) {
                    v = native::UtilsForLua::get_instance().ASC2UTF(v);
                }
                return Json(v);
            }
            case FieldDescriptor::CPPTYPE_MESSAGE: break;
        }
        return Json();
    }
}

bool isSecretField(std::string_view name) {
    std::string n = lower(name);
    return n == "checkparam" || n == "dwcheckcode" || contains(n, "token") || contains(n, "pass") ||
           contains(n, "pwd");
}

bool isSecretParam(std::string_view key) {
    std::string k = lower(key);
    return contains(k, "token") || contains(k, "sess") || contains(k, "pass") ||
           contains(k, "pwd") || contains(k, "key") || contains(k, "sign");
}

std::string toText(const Message& message) {
    std::string out = message.GetDescriptor()->name() + " ";
    printMessage(message, out);
    return out;
}

uint16_t parseCommand(const std::string& text) {
    size_t dash = text.find('-');
    int a = -1, b = -1;
    if (dash != std::string::npos) {
        auto [pa, ea] = std::from_chars(text.data(), text.data() + dash, a);
        auto [pb, eb] = std::from_chars(text.data() + dash + 1, text.data() + text.size(), b);
        if (ea != std::errc() || pa != text.data() + dash || eb != std::errc() ||
            pb != text.data() + text.size()) {
            a = b = -1;
        }
    }
    if (a < 0 || a > 255 || b < 0 || b > 255) {
        throw ScenarioError("'" + text + "' is no command of the form a-b");
    }
    return static_cast<uint16_t>(b * 256 + a);
}

std::string quoteText(std::string_view text) {
    std::string out = "\"";
    static constexpr char kHex[] = "0123456789abcdef";
    for (unsigned char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20 || c == 0x7f) {
                    out += "\\x";
                    out += kHex[c >> 4];
                    out += kHex[c & 15];
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    return out + "\"";
}

}  // namespace peer
