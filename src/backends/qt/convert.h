/*
 * Declares the conversions between engine and Qt values, and decodes UTF-8 text inline.
 */
#pragma once

#include <QString>
#include <QVariant>

#include "platform/engine/value.h"

namespace Nimbra::Backends::Quick {

inline QString ToQt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QVariant ToVariant(const Platform::Value& value);
Platform::Value ToValue(const QVariant& variant);

}  // namespace Nimbra::Backends::Quick

// Lets a QVariant carry a sprite; the macro must stand outside any namespace.
Q_DECLARE_METATYPE(Nimbra::Platform::Sprite)
