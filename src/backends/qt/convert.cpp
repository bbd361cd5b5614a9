/*
 * Turns engine values into Qt variants by visiting the alternative they hold, and Qt variants back
 * by their runtime type. The round trip keeps the meaning rather than the exact Qt type: a URL
 * comes back as text and an integer as a double.
 */
#include "backends/qt/convert.h"

#include <QColor>
#include <QJSValue>

namespace Nimbra::Backends::Quick {

namespace {

struct VariantMaker {
    QVariant operator()(std::monostate) const { return {}; }
    QVariant operator()(bool value) const { return value; }
    QVariant operator()(double value) const { return value; }
    QVariant operator()(const std::string& value) const { return ToQt(value); }
    QVariant operator()(const Platform::Sprite& value) const { return QVariant::fromValue(value); }
    QVariant operator()(Platform::Color value) const {
        // A channel of 1.2 becomes 1; Qt would give an invalid colour for an alpha out of range.
        const auto bounded = [](float channel) { return std::clamp(channel, 0.f, 1.f); };
        return QColor::fromRgbF(bounded(value.r), bounded(value.g), bounded(value.b), bounded(value.a));
    }
};

}  // namespace

QVariant ToVariant(const Platform::Value& value) { return std::visit(VariantMaker(), value.Held()); }

Platform::Value ToValue(const QVariant& variant) {
    // Ids of registered types are given out at run time and cannot be case labels, so these are
    // tested before the switch.
    if (variant.metaType() == QMetaType::fromType<Platform::Sprite>()) return variant.value<Platform::Sprite>();
    if (variant.metaType() == QMetaType::fromType<QJSValue>()) {
        const auto script = variant.value<QJSValue>();
        // A script value is unwrapped and converted again; a function gives an empty value.
        return script.isCallable() ? Platform::Value() : ToValue(script.toVariant());
    }
    switch (variant.typeId()) {
        case QMetaType::Bool:
            return variant.toBool();
        case QMetaType::QString:
        case QMetaType::QUrl:
            return variant.toString().toStdString();
        case QMetaType::QColor: {
            const auto color = variant.value<QColor>();
            return Platform::Color{color.redF(), color.greenF(), color.blueF(), color.alphaF()};
        }
        default:
            // Integers land here; what has no conversion to a number, such as a list, gives an
            // empty value.
            return variant.canConvert<double>() ? variant.toDouble() : Platform::Value();
    }
}

}  // namespace Nimbra::Backends::Quick
