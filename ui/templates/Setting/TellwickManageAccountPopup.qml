import Nimbra

AccountPopup { objectName: "TellwickManageAccountPopup"; signOutOnly: true }
