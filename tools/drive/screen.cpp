/*
 * Turns a written target into items of the Qt Quick scene, and tells whether and where a press
 * would reach them. Find starts from the window's content and lets Narrow take one step of the
 * path at a time, within the items found so far. VisibleItems gives the drawing order that both
 * the search and Obstacle rely on. ScrollIntoView changes the scene, while the other methods just
 * read it. The items belong to the scene, so a pointer must not be kept once the game has run on.
 */
#include "drive/screen.h"

#include <private/qquickitem_p.h>

#include "backends/qt/item_node.h"
#include "drive/arguments.h"
#include "foundation/config/setting_constants.h"
#include "foundation/localization/locality.h"
#include "platform/engine/rich_text.h"
#include "platform/text.h"

namespace Nimbra::Drive {

using Backends::Quick::ItemNode;
namespace Text = Platform::Text;

namespace {

using Items = std::vector<QQuickItem*>;

bool IsVisible(const QQuickItem& item) { return item.isVisible() && item.opacity() > 0.01; }

/// In the order of drawing.
void CollectVisible(QQuickItem& item, Items& items) {
    // Leaves out the whole subtree, because a child keeps its own opacity of 1 even when its
    // parent has faded to 0.
    if (!IsVisible(item)) return;
    const auto children = QQuickItemPrivate::get(&item)->paintOrderChildItems();
    // Children with a negative z are drawn beneath their parent, so the parent goes in between the
    // two groups. One split is enough because the children come sorted by z.
    const auto firstAbove = std::ranges::find_if(children, [](const QQuickItem* child) { return child->z() >= 0; });
    for (auto child = children.begin(); child != firstAbove; ++child) CollectVisible(**child, items);
    items.push_back(&item);
    for (auto child = firstAbove; child != children.end(); ++child) CollectVisible(**child, items);
}

Items VisibleItems(QQuickItem& root) {
    Items items;
    CollectVisible(root, items);
    return items;
}

// Labels and pictures let a press through, so they do not count as being in the way.
bool TakesPresses(const QQuickItem& item) {
    return item.isEnabled() && item.acceptedMouseButtons().testFlag(Qt::LeftButton) &&
           (item.inherits("QQuickMouseArea") || item.inherits("QQuickFlickable") || item.inherits("QQuickTextInput"));
}

/// A text written as the story writes one, "English | Korean | Spanish | Chinese", is the one of the game's language;
/// "=" reads as the English.
std::string InGameLanguage(const std::string& text) {
    const auto texts = Text::Split(text, " | ");
    // Anything but four parts is taken as it stands. With "Rain | = | Lluvia | =" the result is
    // Lluvia in Spanish and Rain in Korean.
    if (texts.size() != 4) return text;
    namespace LOCALE = Config::Constants::LOCALE;
    const std::string language = Localization::Locality::GetLanguage();
    const auto position = language == LOCALE::KOREAN    ? 1
                          : language == LOCALE::SPANISH ? 2
                          : language == LOCALE::TAIWAN  ? 3
                                                        : 0;
    return texts[position] == "=" ? texts[0] : texts[position];
}

/// One step of a path: a name or a quoted text, with an optional [index]. A whole text is better than a part of one.
Items Narrow(const Items& scopes, std::string step) {
    std::optional<int> index;
    // For tab[1] the bracket is at 3, so substr(4, 1) gives 1 and the step shrinks to tab. A
    // quoted text that ends in a bracket is left whole, since its last character is the quote.
    if (const size_t open = step.rfind('['); step.ends_with(']') && open != std::string::npos) {
        index = Text::ParseInt(step.substr(open + 1, step.size() - open - 2));
        step.resize(open);
    }
    const std::string unquoted = Arguments::Unquote(step);
    const std::string wanted = step.starts_with('"') ? InGameLanguage(unquoted) : unquoted;
    const QString name = QString::fromStdString(wanted);
    Items whole, partial;
    for (QQuickItem* scope : scopes) {
        for (QQuickItem* item : VisibleItems(*scope)) {
            if (!step.starts_with('"')) {
                // A name has to lie below the scope, whereas a quoted text may be the scope's own,
                // so button/"OK" works when the button itself carries the text.
                if (item != scope && item->objectName() == name) whole.push_back(item);
            } else if (const std::string text = Screen::TextOf(*item); !text.empty() && Text::Contains(text, wanted)) {
                (Text::Trim(text) == wanted ? whole : partial).push_back(item);
            }
        }
    }
    // Partial matches count when no scope has a whole one, so "Save" does not bring in "Save all"
    // beside it.
    const Items& found = whole.empty() ? partial : whole;
    if (!index) return found;
    // A negative index counts from the end: with three found, -1 becomes 2. -4 becomes -1, which
    // gives an empty result like other positions out of range.
    const auto position = *index < 0 ? *index + std::ssize(found) : *index;
    return position >= 0 && position < std::ssize(found) ? Items{found[position]} : Items();
}

// Many items have no name, so the nearest named ancestor speaks for them. The result is empty if
// there is none.
std::string Describe(const QQuickItem* item) {
    while (item->objectName().isEmpty() && item->parentItem()) item = item->parentItem();
    return item->objectName().toStdString();
}

void DumpBelow(QQuickItem& item, int depth, std::string& out) {
    if (!IsVisible(item)) return;
    const std::string text = Screen::TextOf(item);
    // An item with neither name nor text gets no line, and its children are then not indented any
    // further.
    const bool listed = !item.objectName().isEmpty() || !text.empty();
    if (listed) {
        const QRect rect = item.mapRectToScene(QRectF(QPointF(), item.size())).toRect();
        out += std::string(depth, ' ') + item.objectName().toStdString();
        if (!text.empty()) out += fmt::format(" \"{}\"", Text::Replace(text, "\n", "\\n"));
        out += fmt::format(" {},{} {}x{}", rect.x(), rect.y(), rect.width(), rect.height());
        if (item.property("checked").toBool()) out += " on";
        // An item without this property gives an invalid variant, which differs from false, so
        // plain items are not marked.
        if (item.property("interactable") == QVariant(false)) out += " disabled";
        out += '\n';
    }
    for (QQuickItem* child : item.childItems()) DumpBelow(*child, depth + listed, out);
}

}  // namespace

std::vector<QQuickItem*> Screen::Find(std::string_view target) const {
    Items found{window.contentItem()};
    for (const auto& step : Arguments::Split(target, '/')) found = Narrow(found, step);
    return found;
}

std::vector<QQuickItem*> Screen::ReusingLists() const {
    Items views = VisibleItems(*window.contentItem());
    // True means drop. What stays is a flickable whose first row has a rowCount property; an empty
    // list goes too, as it has no row to ask.
    std::erase_if(views, [](const QQuickItem* item) {
        if (!item->inherits("QQuickFlickable")) return true;
        const auto* content = item->property("contentItem").value<QQuickItem*>();
        const auto rows = content ? content->childItems() : QList<QQuickItem*>();
        return rows.isEmpty() || !rows.front()->property("rowCount").isValid();
    });
    return views;
}

std::vector<QQuickItem*> Screen::Controls() const {
    Items controls = VisibleItems(*window.contentItem());
    std::erase_if(controls, [](const QQuickItem* item) { return !item->property("interactable").toBool(); });
    return controls;
}

std::string Screen::Dump() const {
    std::string out;
    for (QQuickItem* child : ItemNode::Canvas->childItems()) DumpBelow(*child, 0, out);
    return out;
}

std::string Screen::TextOf(const QQuickItem& item) {
    // This is the text as the field shows it, so a hidden password comes out as its mask.
    if (item.inherits("QQuickTextInput")) return item.property("displayText").toString().toStdString();
    // A row of digit pictures says in `text` what it shows.
    if (!item.inherits("QQuickText") && !item.inherits("QQuickRow")) return {};
    const bool rich = item.property("rich").toBool();
    const std::string text = item.property(rich ? "value" : "text").toString().toStdString();
    // Tags go first and the escaped < is turned back afterwards; the other way round, a < that was
    // typed would be stripped as a tag.
    return Text::Replace(rich ? Platform::RichText::Strip(text) : text, Platform::RichText::Escape("<"), "<");
}

void Screen::ScrollIntoView(QQuickItem& item) {
    for (QQuickItem* view = item.parentItem(); view; view = view->parentItem()) {
        if (!view->inherits("QQuickFlickable") || !view->property("interactive").toBool()) continue;
        // Measured anew for each view on the way up, because scrolling an inner view has moved the
        // item.
        const QRectF rect = item.mapRectToItem(view, QRectF(QPointF(), item.size()));
        if (view->boundingRect().contains(rect)) continue;
        const QPointF off = rect.center() - view->boundingRect().center();
        const auto scroll = [view](const char* position, const char* extent, qreal visible, qreal by) {
            // Centres the item as far as the content allows. An unscrolled view 400 high with 1000
            // of content has a range of 600: an item centred at 700 scrolls it to 500, one at 950
            // asks for 750 and gets 600.
            const qreal range = std::max(0.0, view->property(extent).toReal() - visible);
            view->setProperty(position, std::round(std::clamp(view->property(position).toReal() + by, 0.0, range)));
        };
        scroll("contentX", "contentWidth", view->width(), off.x());
        scroll("contentY", "contentHeight", view->height(), off.y());
    }
}

QPointF Screen::Aim(const QQuickItem& item) { return ItemNode::VisibleRect(item).center(); }

bool Screen::IsDisabled(const QQuickItem& item) {
    // The nearest item with an interactable property decides, so the label inside a locked button
    // counts as disabled.
    for (const QQuickItem* control = &item; control; control = control->parentItem()) {
        if (const QVariant interactable = control->property("interactable"); interactable.isValid()) {
            return !interactable.toBool() || !item.isEnabled();
        }
    }
    return !item.isEnabled();
}

std::string Screen::Obstacle(const QQuickItem& item) const {
    if (ItemNode::VisibleRect(item).isEmpty()) return "it is outside the screen, or has no size";
    if (IsDisabled(item)) return "it is disabled";
    const Items drawn = VisibleItems(*window.contentItem());
    const QPointF aim = Aim(item);
    // Goes from the topmost item down and stops at the target, as what was drawn earlier cannot
    // cover it. The first item that takes a press at the aimed point settles it: a part of the
    // target passes, another item is named as the obstacle.
    for (auto above = drawn.rbegin(); above != drawn.rend() && *above != &item; ++above) {
        if (!TakesPresses(**above) || !ItemNode::VisibleRect(**above).contains(aim)) continue;
        return item.isAncestorOf(*above) ? "" : "it is covered by " + Describe(*above);
    }
    return {};
}

}  // namespace Nimbra::Drive
