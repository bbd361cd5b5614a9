import QtQuick
import Nimbra

TextBubble { objectName: "npcText" }
