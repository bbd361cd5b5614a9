import QtQuick
import Nimbra

ChoiceCard {}
