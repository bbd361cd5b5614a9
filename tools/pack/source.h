#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "platform/text.h"

/// The content packer: turns the sources of content/ into bundles, videos and generated resources.
namespace Nimbra::Pack {

namespace Files = Platform::Files;
namespace Text = Platform::Text;
using Files::Path;
using Strings = std::vector<std::string>;

/// Stops the packing. Its message is "file:line: reason".
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A line of a source file.
struct Place {
    std::string File;
    int Line = 1;

    [[noreturn]] void Fail(const std::string& reason) const;
    int Number(const std::string& text) const;
};

struct Line {
    Place Where;
    std::string Content;
};

struct Row {
    Place Where;
    Strings Cells;
};

/// The files below `folder` with that extension, in path order.
std::vector<Path> SourcesIn(const Path& folder, std::string_view extension);
/// The same, for a folder that holds nothing else: stops at any other file but a hidden one, which would never be read.
std::vector<Path> OnlySourcesIn(const Path& folder, std::string_view extension);
std::string ReadSource(const Path& file);
/// Every line but the comments, which begin with "#".
std::vector<Line> ReadLines(const Path& file);
/// The TAB-separated rows of a file, without blank lines.
std::vector<Row> ReadRows(const Path& file);

/// The rows of a recipe list, as words. Each "{a,b}" in a row's first word repeats the row for a and for b, and "$1",
/// "$2" anywhere in the row stand for the picks. A row of the form "NAME = a,b" lets later rows write "{NAME}".
std::vector<Row> ReadRecipes(const Path& file);

/// One line of the CSV that the game reads.
std::string CsvLine(const Strings& cells);

}  // namespace Nimbra::Pack
