#pragma once

#include <map>
#include <string>
#include <vector>

namespace Nimbra::Utility {

class CustomXmlSerializer {
public:
    /// The attributes of one item, and the texts of its child elements, by name.
    using Fields = std::map<std::string, std::string>;

    /// Reads the children of the root element. On failure this logs, leaves `xmlList` as it is and gives false.
    static bool DeSerialize(const std::string& rootAttributeName, const std::string& xml, std::vector<Fields>& xmlList);
};

}  // namespace Nimbra::Utility
