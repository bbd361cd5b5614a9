import QtQuick
import Nimbra

ChoiceCard {
    edge: Theme.alpha(Theme.accent, 0.5)
}
