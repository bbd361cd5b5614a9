/*
 * Parses an XML text with pugixml and flattens each element below the named root into a map of
 * names to texts.
 */
#include "foundation/utility/custom_xml_serializer.h"

#include <pugixml.hpp>

#include "platform/log.h"

namespace Nimbra::Utility {

bool CustomXmlSerializer::DeSerialize(const std::string& rootAttributeName, const std::string& xml,
                                      std::vector<Fields>& xmlList) {
    pugi::xml_document document;
    const auto parsed = document.load_buffer(xml.data(), xml.size());
    const auto root = document.child(rootAttributeName.c_str());
    if (!parsed || !root) {
        Platform::Log::Error("The XML list \"{}\" cannot be read: {}", rootAttributeName,
                             parsed ? "it has another root" : parsed.description());
        return false;
    }

    xmlList.clear();
    for (const auto& item : root.children()) {
        // Comments and loose text between the items are nodes too and would otherwise become empty
        // entries.
        if (item.type() != pugi::node_element) continue;
        auto& fields = xmlList.emplace_back();
        for (const auto& attribute : item.attributes()) fields[attribute.name()] = attribute.value();
        // Children are stored after the attributes, so an attribute "id" of 1 and a child "id" of
        // 2 leave 2; of repeated children the last wins.
        for (const auto& child : item.children()) fields[child.name()] = child.text().get();
    }
    return true;
}

}  // namespace Nimbra::Utility
