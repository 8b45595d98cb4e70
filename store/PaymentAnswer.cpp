/*
 * Parses a service answer under size and depth limits and reads its members by dotted path. Text
 * and Integer both go through Find, and Integer converts what Text returns, so quoted and bare
 * numbers take one route.
 */
#include "store/PaymentAnswer.h"

#include "engine/storage/CheckedJson.h"

#include <charconv>

bool PaymentAnswer::Parse(std::string_view text) {
    engine::Json document;
    engine::JsonIssue issue;
    if (!engine::CheckedJson::Parse(text, {kMaxBytes, kMaxDepth}, document, issue) || !document.is_object()) {
        // Dropping the old document keeps a failed parse from leaving an earlier answer readable.
        m_document = engine::Json();
        return false;
    }
    m_document = std::move(document);
    return true;
}

const engine::Json* PaymentAnswer::Find(std::string_view path) const {
    const engine::Json* node = &m_document;
    while (!path.empty()) {
        const std::size_t dot = path.find('.');
        const std::string key(path.substr(0, dot));
        if (!node->is_object()) return nullptr;
        const auto found = node->find(key);
        if (found == node->end()) return nullptr;
        node = &*found;
        // "data.order_no" looks up "data", then "order_no" inside it; without a dot the rest
        // becomes empty and ends the loop.
        path = dot == std::string_view::npos ? std::string_view{} : path.substr(dot + 1);
    }
    return node;
}

std::string PaymentAnswer::Text(std::string_view path) const {
    const engine::Json* node = Find(path);
    if (node == nullptr) return {};
    if (node->is_string()) return node->get<std::string>();
    if (node->is_number_unsigned()) return std::to_string(node->get<unsigned long long>());
    if (node->is_number_integer()) return std::to_string(node->get<long long>());
    return {};
}

bool PaymentAnswer::Integer(std::string_view path, long long& out) const {
    const std::string text = Text(path);
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data(), end, out);
    // The whole text must be used: "3x" returns false, yet out already holds 3, so callers must
    // not read out after a failure.
    return error == std::errc() && rest == end;
}
