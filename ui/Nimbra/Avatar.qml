import QtQuick
import Nimbra.Native

Picture {
    width: 56
    height: width
    fit: Picture.Cover
    radius: width / 2
}
