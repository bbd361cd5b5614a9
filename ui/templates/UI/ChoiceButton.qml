import QtQuick
import Nimbra

ChoiceCard {
    centred: true
}
