import QtQuick
import Nimbra

Avatar { width: 44; visible: false }
