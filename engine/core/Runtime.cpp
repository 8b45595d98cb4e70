/*
 * Enforces that a single Runtime is current and takes its state down in a fixed order. The
 * constructor publishes the object through s_current and the destructor clears that last, so
 * whatever is being destroyed can still reach the engine. Misuse prints a line to stderr and
 * aborts.
 */
#include "engine/core/Runtime.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace engine {
namespace {

std::string Readable(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled != nullptr ? demangled : type.name();
    // The demangler allocates its result with malloc, so it is released with free, which accepts
    // null. On failure the raw type name is used.
    std::free(demangled);
    return name;
}

}  // namespace

Runtime::Runtime() {
    if (s_current != nullptr) {
        std::fprintf(stderr, "engine: a second engine::Runtime was created while one is alive\n");
        std::abort();
    }
    s_current = this;
}

Runtime::~Runtime() {
    m_world.DestroyAll();
    m_invokes.Reset();
    m_routines.Reset();
    while (!m_modules.empty()) {
        // Out of the list first: a module going away may still look up the older ones.
        const Module newest = std::move(m_modules.back());
        m_modules.pop_back();
    }
    s_current = nullptr;
}

void Runtime::FailWithoutRuntime() {
    std::fprintf(stderr, "engine: no engine::Runtime is alive; create one before using the engine\n");
    std::abort();
}

void Runtime::FailModule(const std::type_info& type, const char* problem) {
    std::fprintf(stderr, "engine: module %s %s\n", Readable(type).c_str(), problem);
    std::abort();
}

}  // namespace engine
