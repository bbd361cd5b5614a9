#pragma once

#include <stdexcept>
#include <string>

namespace Nimbra {

/// A row that cannot be used. Data rows count from 1.
class TableError : public std::runtime_error {
public:
    TableError(const std::string& table, size_t row, const std::string& problem)
        : std::runtime_error("Table " + table + ", data row " + std::to_string(row) + ": " + problem) {}
};

}  // namespace Nimbra
