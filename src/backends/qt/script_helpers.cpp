/*
 * Gives QML its translations, tag-to-HTML conversion and pixel density, with a signal for each
 * change that bindings must follow.
 */
#include "backends/qt/script_helpers.h"

#include <QUrl>

#include "backends/qt/convert.h"
#include "platform/engine/rich_text.h"
#include "platform/engine/translator.h"
#include "platform/paths.h"

namespace Nimbra::Backends::Quick {

using Platform::Translator;

ScriptHelpers::ScriptHelpers() {
    Translator::OnChanged([this] {
        // Counted up before the signal, so that a binding woken by it reads the new number.
        ++languageRevision;
        emit languageChanged();
    });
}

// The listener captured `this`, so it must not outlive the object.
ScriptHelpers::~ScriptHelpers() { Translator::OnChanged(nullptr); }

QString ScriptHelpers::Locale() const { return ToQt(Translator::Locale()); }

void ScriptHelpers::SetDensity(qreal pixels) {
    // An equal density sends no signal, which spares the bindings a needless run.
    if (pixels == density) return;
    density = pixels;
    emit densityChanged();
}

QString ScriptHelpers::translate(const QString& key) const { return ToQt(Translator::Translate(key.toStdString())); }

QString ScriptHelpers::toHtml(const QString& text, qreal fontSize) const {
    static const std::string sprites =
        QUrl::fromLocalFile(ToQt((Platform::Paths::Share() / "ui/resources/TextSprites").string()))
            .toEncoded()
            .toStdString();
    const std::string source = text.toStdString();
    if (!Platform::RichText::HasTags(source)) return {};
    return ToQt(Platform::RichText::ToHtml(source, static_cast<float>(fontSize), sprites));
}

}  // namespace Nimbra::Backends::Quick
