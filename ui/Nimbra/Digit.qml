import QtQuick
import Nimbra.Native

Picture {
    width: 11
    height: 16
    color: Theme.text
}
