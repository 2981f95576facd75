/*
 * Remembers a variable's old value before changing it, so objects for the same name must end in
 * reverse order.
 */
#include "tests/support/ScopedEnvironment.h"

#include <cstdlib>

namespace Testing {

ScopedEnvironment::ScopedEnvironment(std::string name, const char* value) : name_(std::move(name)) {
    if (const char* old = std::getenv(name_.c_str())) {
        had_ = true;
        // Copied, because setenv may invalidate the pointer from getenv.
        old_ = old;
    }
    if (value) {
        setenv(name_.c_str(), value, 1);
    } else {
        unsetenv(name_.c_str());
    }
}

ScopedEnvironment::~ScopedEnvironment() {
    if (had_) {
        setenv(name_.c_str(), old_.c_str(), 1);
    } else {
        unsetenv(name_.c_str());
    }
}

} // namespace Testing
