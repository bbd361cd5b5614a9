#pragma once

#include "pack/output.h"

namespace Nimbra::Pack {

/// The game's data tables: rows written by hand and rows derived from scripts and pictures.
class DataTables {
public:
    /// Reads the files "<table>.tsv" and "<table>.<topic>.tsv" below `folder`.
    void Read(const Path& folder);
    /// Checks the number of cells, and those that must be numbers, truth values or times.
    void Add(const std::string& table, Row row);
    const std::vector<Row>& Rows(const std::string& table) const;
    void Emit(Output& output) const;

private:
    std::map<std::string, std::vector<Row>> tables;
};

}  // namespace Nimbra::Pack
