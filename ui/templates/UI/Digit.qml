import QtQuick
import Nimbra as Widgets

Widgets.Digit {}
