// While one of these lives, the device writes a comma as its decimal separator.
#pragma once

#include <locale>
#include <memory>

namespace Testing {

class CommaCulture final {
public:
    // A locale owns the facet that it is given.
    CommaCulture() : _before(std::locale::global({std::locale::classic(), std::make_unique<Comma>().release()})) {}
    ~CommaCulture() { std::locale::global(_before); }
    CommaCulture(const CommaCulture&) = delete;
    CommaCulture& operator=(const CommaCulture&) = delete;

private:
    struct Comma final : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };

    std::locale _before;
};

} // namespace Testing
